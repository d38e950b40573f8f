// ".lst" files as other programs or damaged disks leave them: loading gives a bounded list or
// a clear refusal, and saving the loaded addresses then loading again gives the same list.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "custom_list_file.h"
#include "fuzz_files.h"
#include "ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string original = FuzzFolder() + "hosts.lst";
    const std::string copy = FuzzFolder() + "saved.lst";
    WriteFuzzFile(original, data, size);
    std::remove(copy.c_str());

    std::optional<std::vector<std::string>> loaded;
    try {
        loaded = hsweep::LoadCustomList(original);
    } catch (const hsweep::EFileError&) {
        return 0;  // refused with a message for the user
    }
    if (!loaded) return 0;
    if (loaded->size() > hsweep::kMaxScanAddresses) abort();
    // Keep one input cheap: round trips of huge lists add nothing the small ones miss.
    if (loaded->size() > 4096) return 0;

    hsweep::THostList list;
    for (const std::string& address : *loaded) list.Append(address);
    hsweep::SaveCustomList(list, copy);
    const auto again = hsweep::LoadCustomList(copy);
    if (!again || *again != *loaded) abort();
    return 0;
}
