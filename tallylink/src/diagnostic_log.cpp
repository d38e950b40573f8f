#include "diagnostic_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "link_internal.h"
#include "platform.h"

namespace {

constexpr int kFileLogSize = 512;
constexpr int kLineSize = 2048;

// The name is written rarely (SetFileLog) and read on every line; a small lock keeps a reader
// from seeing half a name, and the flag keeps the "log off" path to one load.
std::mutex file_log_lock;
char FileLog[kFileLogSize];
std::atomic<bool> log_on{false};

void CopyLogName(char* out) {
    std::lock_guard<std::mutex> guard(file_log_lock);
    std::memcpy(out, FileLog, kFileLogSize);
}

void BackupName(const char* path, char* out) {
    std::size_t len = std::strlen(path);
    std::memcpy(out, path, len + 1);
    if (len >= 2) out[len - 2] = '_';
}

}  // namespace

bool LogIsOn() {
    return log_on.load(std::memory_order_relaxed);
}

int SetLog(const char* name) {
    if (name != nullptr && std::strlen(name) > static_cast<std::size_t>(kLogNameMax)) return -1;
    std::lock_guard<std::mutex> guard(file_log_lock);
    if (name == nullptr || *name == '\0') {
        FileLog[0] = '\0';
        log_on.store(false, std::memory_order_relaxed);
        return 0;
    }
    std::snprintf(FileLog, sizeof FileLog, "%s", name);
    log_on.store(true, std::memory_order_relaxed);
    return 0;
}

int debopen(const char* path) {
    if (path == nullptr || *path == '\0') return -1;
    int fd = platform::OpenForAppend(path, false);
    if (fd < 0) return fd;
    if (platform::FileSize(fd) < kLogRotateSize) return fd;
    platform::CloseFile(fd);
    char backup[kLogNameMax + 1];
    BackupName(path, backup);
    platform::RemoveFile(backup);
    platform::RenameFile(path, backup);
    return platform::OpenForAppend(path, true);
}

void DoDebug(const char* text) {
    char path[kFileLogSize];
    CopyLogName(path);
    int fd = debopen(path);
    if (fd < 0) return;
    platform::LocalTime t = platform::Now();
    char line[kLineSize];
    int n = std::snprintf(line, sizeof line, "%02d%02d%02d-%02d%02d%02d: %s\n", t.day, t.month,
                          t.year % 100, t.hour, t.minute, t.second, text);
    if (n >= kLineSize) {
        // Cut, but keep the line ending so the next line starts on its own.
        n = kLineSize - 1;
        line[n - 1] = '\n';
    }
    if (n > 0) platform::WriteAll(fd, line, static_cast<unsigned long>(n));
    platform::CloseFile(fd);
}

void FISdebug(const char* format, ...) {
    if (!LogIsOn()) return;
    char message[kLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    DoDebug(message);
}
