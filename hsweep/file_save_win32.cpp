// Saving a file of the scanner on Windows. A file is replaced as a whole: the new contents go
// into a temporary file in its folder, flushed to disk, which MoveFileEx then puts in its place,
// so a failed save leaves the old contents. A device name ("NUL", "CON", "COM1") is written into
// directly; a folder is refused. Paths are in the ANSI code page (user_folders_win32.cpp).
#include <windows.h>

#include <cstdio>
#include <random>
#include <string>

#include "ini_file.h"
#include "system_message_win32.h"

namespace hsweep {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw EFileError("Cannot write " + path + ": " + why);
}

[[noreturn]] void FailWithSystemError(const std::string& path, DWORD error) {
    Fail(path, SystemMessage(error));
}

// Closes the handle it holds when it goes.
class THandle {
  public:
    explicit THandle(HANDLE handle) : handle_(handle) {}
    ~THandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return handle_; }
    // Closes now; 0, or the error of the close.
    DWORD Close() {
        const BOOL closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }

  private:
    HANDLE handle_;
};

// 0, or the error of the first write that failed.
DWORD WriteAll(HANDLE file, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const size_t left = data.size() - done;
        const DWORD chunk = left > 0x10000000 ? 0x10000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, data.data() + done, chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        done += written;
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) {
        // "C:name" is in the working folder of drive C.
        return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    }
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::string RandomSuffix() {
    std::random_device random;
    char text[24];
    std::snprintf(text, sizeof text, "%08x%08x", random(), random());
    return text;
}

void WriteIntoDevice(const std::string& path, const std::string& data) {
    THandle device(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (device.Get() == INVALID_HANDLE_VALUE) FailWithSystemError(path, GetLastError());
    if (const DWORD error = WriteAll(device.Get(), data); error != 0) {
        FailWithSystemError(path, error);
    }
    if (const DWORD error = device.Close(); error != 0) FailWithSystemError(path, error);
}

void ReplaceRegularFile(const std::string& path, const std::string& data) {
    const std::string folder = FolderOf(path);
    std::string temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + "\\.hsweep-" + RandomSuffix() + ".tmp";
        created = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS || attempt == 100) FailWithSystemError(path, error);
        }
    }
    THandle file(created);
    DWORD error = WriteAll(file.Get(), data);
    if (error == 0 && !FlushFileBuffers(file.Get())) error = GetLastError();
    if (error == 0) error = file.Close();
    if (error == 0 && !MoveFileExA(temporary.c_str(), path.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileA(temporary.c_str());
        FailWithSystemError(path, error);
    }
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& data) {
    if (path.empty()) Fail(path, "no file name");
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) FailWithSystemError(path, error);
        ReplaceRegularFile(path, data);
        return;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) Fail(path, "it is a folder");
    // A device ("NUL", "COM1") answers for the attributes but is no file on disk.
    HANDLE probe = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD type = FILE_TYPE_DISK;
    if (probe != INVALID_HANDLE_VALUE) {
        type = GetFileType(probe);
        CloseHandle(probe);
    }
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
        WriteIntoDevice(path, data);
        return;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) Fail(path, "the file is read-only");
    ReplaceRegularFile(path, data);
}

}  // namespace hsweep
