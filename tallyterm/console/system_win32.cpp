#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <climits>
#include <cstdio>

#include "system.h"

namespace System {

unsigned long TickCount() {
    // The performance counter, not GetTickCount: that one moves in steps of 10 to 16 ms, so a
    // wait of 20 ms could read as 16.
    static const long long frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const unsigned long long ms =
        static_cast<unsigned long long>(now.QuadPart / frequency) * 1000ull +
        static_cast<unsigned long long>(now.QuadPart % frequency) * 1000ull /
            static_cast<unsigned long long>(frequency);
    return static_cast<unsigned long>(ms & 0xFFFFFFFFull);
}

void SleepMillisecs(unsigned long msec) {
    // Sleep may end a little early by the clock above; the rest is waited out.
    const unsigned long start = TickCount();
    Sleep(static_cast<DWORD>(msec));
    while (static_cast<unsigned long>(TickCount() - start) < msec) Sleep(1);
}

int CreateTruncated(const char* path) {
    return _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

std::FILE* OpenAppend(const char* path) {
    return std::fopen(path, "ab");
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const unsigned int chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
        const int n = _write(fd, data, chunk);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool RenameReplacing(const char* from, const char* to) {
    // A plain rename fails here when `to` exists.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

}  // namespace System
