#include "ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <climits>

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

void WriteWholeFile(const std::string& path, const std::string& data) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(data.data(), static_cast<qint64>(data.size())) !=
            static_cast<qint64>(data.size()) ||
        !file.commit()) {
        throw EFileError("Cannot write " + path + ": " + file.errorString().toStdString());
    }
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

std::optional<int> TIniFile::ReadInteger(const char* section, const char* key) const {
    const auto text = Read(section, key);
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next != end || begin == end) return std::nullopt;
    return value;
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
