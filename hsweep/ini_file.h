// INI files of the scanner ("options.ini", ".lst" lists) through SimpleIni: section and key
// names keep their blanks, lines are written "key=value", and a file is replaced only as a
// whole, so a failed write never leaves half a file. Every save of the scanner (lists, export,
// settings) goes through WriteWholeFile, which never puts a plain file in place of anything
// that is not one.
#pragma once

#include <SimpleIni.h>

#include <cstdint>
#include <functional>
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
    // Out of line: the INI parser's code is compiled in ini_file.cpp alone.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    // Reads the file; a missing file gives an empty INI, an unreadable one throws EFileError.
    void Load(const std::string& path);
    // Load for a file about to be saved, whose other lines are kept: only a regular file (or a
    // link to one) has any; a device or a pipe is not read, it would only wait or never end.
    void LoadForUpdate(const std::string& path);
    // Writes the whole INI to path through WriteWholeFile; EFileError on failure.
    void Save(const std::string& path) const;

    std::optional<std::string> Read(const char* section, const char* key) const;
    // The integer value of a key; nullopt when missing or not a decimal integer.
    std::optional<int> ReadInteger(const char* section, const char* key) const;
    // A count that may be huge: a decimal number of any size, the ones beyond 64 bits read as
    // the largest 64-bit value; nullopt when missing or not a number ("-1" is none).
    std::optional<uint64_t> ReadCount(const char* section, const char* key) const;
    bool HasSection(const char* section) const;
    // Calls visit with each key of the section and its value (as Read gives it), in no
    // particular order: one pass for a reader of many keys, instead of one look-up per key.
    void ForEachKey(const char* section,
                    const std::function<void(const char* key, const char* value)>& visit) const;
    void Write(const char* section, const char* key, const std::string& value);
    void WriteInteger(const char* section, const char* key, int value);

  private:
    CSimpleIniA ini_;
};

// Reads all bytes of a file; nullopt when it does not exist, EFileError when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Saves data as the contents of path (file_save_posix.cpp). A regular file, new or old, is
// replaced as a whole through a temporary file in its folder and a rename: a failure leaves the
// old contents. A character device (/dev/null, a terminal) or a named pipe is written into
// directly, never replaced; a pipe that no program reads is refused at once. A symbolic link is
// followed: what it names is saved and the link stays. A folder, a dangling link or any other
// kind of file is refused. EFileError says which and why.
void WriteWholeFile(const std::string& path, const std::string& data);

}  // namespace hsweep
