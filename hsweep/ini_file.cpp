// Debian's SimpleIni header holds its code behind SI_IMPLEMENTATION, for its shared library;
// compiled here, the program needs neither that library nor the ICU it loads.
#define SI_IMPLEMENTATION
#include "ini_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

namespace hsweep {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return std::nullopt;
    const auto fail = [&path](int error) {
        return EFileError("Cannot read " + path + ": " + std::strerror(error));
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) throw fail(errno);
    std::string data;
    char block[16384];
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, file.get());
        data.append(block, got);
        if (got < sizeof block) break;
    }
    // A folder opens, and its first read says why it cannot be read.
    if (std::ferror(file.get())) throw fail(errno);
    return data;
}

TIniFile::TIniFile() : ini_(/*IsUtf8=*/false, /*MultiKey=*/false, /*MultiLine=*/false) {
    ini_.SetSpaces(false);
}

TIniFile::~TIniFile() = default;

void TIniFile::Load(const std::string& path) {
    ini_.Reset();
    const auto data = ReadWholeFile(path);
    if (!data) return;
    if (ini_.LoadData(*data) < 0) throw EFileError("Cannot read " + path + ": damaged INI file");
}

void TIniFile::LoadForUpdate(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        Load(path);
    } else {
        ini_.Reset();
    }
}

void TIniFile::Save(const std::string& path) const {
    std::string data;
    if (ini_.Save(data) < 0) throw EFileError("Cannot write " + path + ": out of memory");
    WriteWholeFile(path, data);
}

std::optional<std::string> TIniFile::Read(const char* section, const char* key) const {
    const char* value = ini_.GetValue(section, key, nullptr);
    if (!value) return std::nullopt;
    return std::string(value);
}

namespace {

// A decimal number with an optional "+"; nullopt when the text is none. Out of range: nullopt,
// or the largest value when saturate is set.
template <typename T>
std::optional<T> ReadDecimal(const std::optional<std::string>& text, bool saturate) {
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') ++begin;
    T value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    if (begin == end || next != end) return std::nullopt;
    if (error == std::errc::result_out_of_range && saturate) return std::numeric_limits<T>::max();
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> TIniFile::ReadInteger(const char* section, const char* key) const {
    return ReadDecimal<int>(Read(section, key), /*saturate=*/false);
}

std::optional<uint64_t> TIniFile::ReadCount(const char* section, const char* key) const {
    return ReadDecimal<uint64_t>(Read(section, key), /*saturate=*/true);
}

void TIniFile::ForEachKey(
    const char* section,
    const std::function<void(const char* key, const char* value)>& visit) const {
    if (const CSimpleIniA::TKeyVal* keys = ini_.GetSection(section)) {
        for (const auto& [entry, value] : *keys) visit(entry.pItem, value);
    }
}

bool TIniFile::HasSection(const char* section) const {
    return ini_.GetSection(section) != nullptr;
}

void TIniFile::Write(const char* section, const char* key, const std::string& value) {
    ini_.SetValue(section, key, value.c_str());
}

void TIniFile::WriteInteger(const char* section, const char* key, int value) {
    Write(section, key, std::to_string(value));
}

}  // namespace hsweep
