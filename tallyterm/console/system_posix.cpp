#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "system.h"

namespace System {

unsigned long TickCount() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned long long ms =
        static_cast<unsigned long long>(now.tv_sec) * 1000ull + now.tv_nsec / 1000000;
    return static_cast<unsigned long>(ms & 0xFFFFFFFFull);
}

void SleepMillisecs(unsigned long msec) {
    struct timespec wait {
        static_cast<time_t>(msec / 1000), static_cast<long>(msec % 1000) * 1000000L
    };
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

namespace {

// Opens without waiting for a pipe's reader, then makes writes wait again, so that a pipe
// that does have a reader gets whole lines.
int OpenWithoutWaiting(const char* path, int flags) {
    const int fd = open(path, flags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    const int status = fcntl(fd, F_GETFL);
    if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int CreateTruncated(const char* path) {
    return OpenWithoutWaiting(path, O_TRUNC);
}

std::FILE* OpenAppend(const char* path) {
    const int fd = OpenWithoutWaiting(path, O_APPEND);
    if (fd < 0) return nullptr;
    std::FILE* stream = fdopen(fd, "ab");
    if (stream == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return stream;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool RenameReplacing(const char* from, const char* to) {
    return rename(from, to) == 0;
}

}  // namespace System
