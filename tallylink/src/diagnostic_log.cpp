#include "diagnostic_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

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

bool IsFolderSeparator(char c) {
    // "\\" and ":" end a folder only on Windows; taking them as separators everywhere merely
    // sends a few odd POSIX names to the appended form, which is just as safe.
    return c == '/' || c == '\\' || c == ':';
}

// The next-to-last character of the name becomes '_' ("fiscal.log" -> "fiscal.l_g"). When that
// character is '_' already (the backup would be the log itself) or is not part of the file's
// own name ("x", "dir/x": the backup would land outside the log's folder), "_" is appended
// instead ("log_1" -> "log_1_", "dir/x" -> "dir/x_"). `out` holds kLogNameMax + 2 bytes.
void BackupName(const char* path, char* out) {
    std::size_t len = std::strlen(path);
    std::memcpy(out, path, len + 1);
    const bool replaceable = len >= 2 && out[len - 2] != '_' && !IsFolderSeparator(out[len - 2]) &&
                             !IsFolderSeparator(out[len - 1]);
    if (replaceable) {
        out[len - 2] = '_';
    } else {
        out[len] = '_';
        out[len + 1] = '\0';
    }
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
    char backup[kLogNameMax + 2];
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
