#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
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
    // Non-blocking, so that a log named after a pipe nobody reads fails at once instead of
    // holding the caller's thread (regular files ignore the flag).
    int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | (truncate ? O_TRUNC : 0);
    return open(path, flags, 0666);
}

long long FileSize(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void WriteAll(int fd, const char* data, unsigned long length) {
    // A log that is a pipe whose reader has gone would raise SIGPIPE and end the caller's
    // program: the signal is held back during the write, and one that the write caused is
    // taken back before the mask is restored. A SIGPIPE that was already pending stays.
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool pending_before = sigismember(&pending, SIGPIPE) == 1;
    sigset_t old_mask;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old_mask);
    bool broken_pipe = false;
    while (length > 0) {
        ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EPIPE) broken_pipe = true;
        if (n <= 0) break;  // the log never fails the library
        data += n;
        length -= static_cast<unsigned long>(n);
    }
    if (broken_pipe && !pending_before) {
        const timespec no_wait{0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &no_wait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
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
