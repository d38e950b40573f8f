#include "custom_list_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "ini_file.h"

namespace hsweep {
namespace {

constexpr const char* kSection = "IP List";

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The number (from 1) of the last line that sets key in the list's section, 0 when none does.
size_t LineOfKey(const std::string& data, const std::string& key) {
    size_t found = 0, number = 0;
    bool inSection = false;
    for (size_t start = 0; start < data.size();) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        const std::string line = Trimmed(std::string_view(data).substr(start, end - start));
        ++number;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            inSection = Trimmed(std::string_view(line).substr(1, line.size() - 2)) == kSection;
        } else if (const size_t equals = line.find('=');
                   inSection && equals != std::string::npos &&
                   Trimmed(std::string_view(line).substr(0, equals)) == key) {
            found = number;
        }
        start = end + 1;
    }
    return found;
}

}  // namespace

void SaveCustomList(const THostList& list, const std::string& path) {
    TIniFile ini;
    ini.LoadForUpdate(path);
    // Count comes first in a new file; it is set again should rows have come or gone meanwhile.
    ini.WriteInteger(kSection, "Count", static_cast<int>(list.Count()));
    size_t count = 0;
    list.ForEach([&](const THostRow& row) {
        ini.Write(kSection, std::to_string(++count).c_str(), row.Address);
    });
    ini.WriteInteger(kSection, "Count", static_cast<int>(count));
    ini.Save(path);
}

std::optional<std::vector<std::string>> LoadCustomList(const std::string& path) {
    TIniFile ini;
    const std::optional<std::string> data = ReadWholeFile(path);
    if (!data) throw EFileError("Cannot read " + path + ": no such file");
    ini.Load(path);
    // A damaged or hostile Count beyond 64 bits is refused as too large all the same.
    const uint64_t count = ini.ReadCount(kSection, "Count").value_or(0);
    if (count == 0) return std::nullopt;
    if (const std::string problem = ScanSizeProblem(count, "the list " + path); !problem.empty()) {
        throw ELimitError(problem);
    }
    // Entries that the file leaves out read as 0.0.0.0. One pass over the section's keys: a
    // large Count with few entries costs no look-up per missing one.
    std::vector<std::string> addresses(static_cast<size_t>(count), "0.0.0.0");
    std::vector<uint64_t> present;
    ini.ForEachKey(kSection, [&](const char* key, const char* value) {
        uint64_t number = 0;
        const char* end = key + std::strlen(key);
        const auto [stop, error] = std::from_chars(key, end, number);
        // Only the key an entry is written under ("7", not "07" or "+7") names entry 7.
        if (error != std::errc() || stop != end || number == 0 || number > count ||
            std::to_string(number) != key) {
            return;
        }
        addresses[static_cast<size_t>(number - 1)] = value;
        present.push_back(number);
    });
    std::sort(present.begin(), present.end());
    for (const uint64_t number : present) {
        const std::string& address = addresses[static_cast<size_t>(number - 1)];
        // Every cell of a row is drawn whole and an entry this long is neither an address nor
        // a host name: a damaged file must not make a row that freezes the window.
        if (address.size() > kMaxListEntryLength) {
            const std::string key = std::to_string(number);
            throw ELimitError("Cannot load " + path + ": line " +
                              std::to_string(LineOfKey(*data, key)) + " (entry " + key + ") is " +
                              std::to_string(address.size()) +
                              " characters long; an address or host name has at most " +
                              std::to_string(kMaxListEntryLength));
        }
    }
    return addresses;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    const bool hasIt =
        path.size() >= extension.size() &&
        path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
    return hasIt ? path : path + extension;
}

}  // namespace hsweep
