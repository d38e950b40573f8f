// INI files of the scanner ("options.ini", ".lst" lists) through SimpleIni: section and key
// names keep their blanks, lines are written "key=value", and a file is replaced only as a
// whole, so a failed write never leaves half a file.
#pragma once

#include <SimpleIni.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace hsweep {

// A file that cannot be read or written; the text names the file and the reason.
class EFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
  public:
    TIniFile();
    // Reads the file; a missing file gives an empty INI, an unreadable one throws EFileError.
    void Load(const std::string& path);
    // Writes the whole INI to path through a temporary file; EFileError on failure.
    void Save(const std::string& path) const;

    std::optional<std::string> Read(const char* section, const char* key) const;
    // The integer value of a key; nullopt when missing or not a decimal integer.
    std::optional<int> ReadInteger(const char* section, const char* key) const;
    bool HasSection(const char* section) const;
    void Write(const char* section, const char* key, const std::string& value);
    void WriteInteger(const char* section, const char* key, int value);

  private:
    CSimpleIniA ini_;
};

// Reads all bytes of a file; nullopt when it does not exist, EFileError when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces path with data through a temporary file in the same folder.
void WriteWholeFile(const std::string& path, const std::string& data);

}  // namespace hsweep
