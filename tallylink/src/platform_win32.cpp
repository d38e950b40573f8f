// Process id, local time, sleeping and the log's file operations on Windows. The log goes
// through the C runtime's descriptors, opened shared so that others can read the file while
// the library writes it.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform.h"

namespace platform {

unsigned int CurrentProcessId() {
    return static_cast<unsigned int>(GetCurrentProcessId());
}

LocalTime Now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute, t.wSecond};
}

void SleepMilliseconds(long ms) {
    Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms));
}

int OpenForAppend(const char* path, bool truncate) {
    int flags =
        _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT | (truncate ? _O_TRUNC : 0);
    return _sopen(path, flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
}

long long FileSize(int fd) {
    return _filelengthi64(fd);
}

void WriteAll(int fd, const char* data, unsigned long length) {
    while (length > 0) {
        const int n = _write(fd, data, length);
        if (n <= 0) return;  // the log never fails the library
        data += n;
        length -= static_cast<unsigned long>(n);
    }
}

void CloseFile(int fd) {
    _close(fd);
}

void RemoveFile(const char* path) {
    DeleteFileA(path);
}

void RenameFile(const char* from, const char* to) {
    MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace platform
