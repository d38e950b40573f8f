#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

int CreateTruncated(const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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

}  // namespace System
