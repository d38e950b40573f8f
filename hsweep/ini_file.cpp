#include "ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <climits>
#include <limits>

namespace hsweep {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFileError("Cannot read " + path + ": " + file.errorString().toStdString());
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw EFileError("Cannot read " + path + ": " + file.errorString().toStdString());
    }
    return data.toStdString();
}

TIniFile::TIniFile() : ini_(/*IsUtf8=*/false, /*MultiKey=*/false, /*MultiLine=*/false) {
    ini_.SetSpaces(false);
}

void TIniFile::Load(const std::string& path) {
    ini_.Reset();
    const auto data = ReadWholeFile(path);
    if (!data) return;
    if (ini_.LoadData(*data) < 0) throw EFileError("Cannot read " + path + ": damaged INI file");
}

void TIniFile::LoadForUpdate(const std::string& path) {
    if (QFileInfo(QString::fromStdString(path)).isFile()) {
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
