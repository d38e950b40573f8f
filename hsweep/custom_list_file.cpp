#include "custom_list_file.h"

#include "ini_file.h"

namespace hsweep {
namespace {
constexpr const char* kSection = "IP List";
}

void SaveCustomList(const THostList& list, const std::string& path) {
    TIniFile ini;
    ini.Load(path);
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
    if (!ReadWholeFile(path)) throw EFileError("Cannot read " + path + ": no such file");
    ini.Load(path);
    const int count = ini.ReadInteger(kSection, "Count").value_or(0);
    if (count <= 0) return std::nullopt;
    if (const std::string problem =
            ScanSizeProblem(static_cast<uint64_t>(count), "the list " + path);
        !problem.empty()) {
        throw ELimitError(problem);
    }
    std::vector<std::string> addresses;
    addresses.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        addresses.push_back(ini.Read(kSection, std::to_string(i).c_str()).value_or("0.0.0.0"));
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
