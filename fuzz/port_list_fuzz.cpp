// The "Port" text of the settings as a user may type it: the list stays within a full port
// range, every entry is a plain number listed once, and the problem message agrees with it.
#include <cstdlib>
#include <set>
#include <string>

#include "port_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = hsweep::ParsePortList(text);
    if (entries.size() > hsweep::kMaxPortEntries) abort();
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        if (entry.empty() || entry.find_first_not_of("0123456789") != std::string::npos) abort();
        if (!seen.insert(entry).second) abort();
        (void)hsweep::PortNumber(entry);
    }
    const std::string problem = hsweep::PortListProblem(text);
    if (!problem.empty() && entries.size() < hsweep::kMaxPortEntries) abort();
    return 0;
}
