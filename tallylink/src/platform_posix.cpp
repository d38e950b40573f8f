#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform.h"

namespace platform {

unsigned int CurrentProcessId() {
    return static_cast<unsigned int>(getpid());
}

LocalTime Now() {
    time_t now = time(nullptr);
    struct tm parts {};
    localtime_r(&now, &parts);
    return {parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900,
            parts.tm_hour, parts.tm_min,     parts.tm_sec};
}

void SleepMilliseconds(long ms) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

int OpenForAppend(const char* path, bool truncate) {
    int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    return open(path, flags, 0666);
}

long long FileSize(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void WriteAll(int fd, const char* data, unsigned long length) {
    while (length > 0) {
        ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the log never fails the library
        data += n;
        length -= static_cast<unsigned long>(n);
    }
}

void CloseFile(int fd) {
    close(fd);
}
void RemoveFile(const char* path) {
    unlink(path);
}
void RenameFile(const char* from, const char* to) {
    rename(from, to);
}

}  // namespace platform
