// The few operating-system services the library needs besides its transports: process id,
// local time, sleeping and the diagnostic log's file operations. One implementation per
// platform (platform_posix.cpp).
#ifndef TALLYLINK_PLATFORM_H
#define TALLYLINK_PLATFORM_H

namespace platform {

unsigned int CurrentProcessId();

struct LocalTime {
    int day, month, year, hour, minute, second;  // month 1..12, year in full
};
LocalTime Now();

void SleepMilliseconds(long ms);

// Opens `path` for appending (created if missing, read/write for everybody the umask allows),
// truncated when `truncate` is set. A descriptor, or a negative value.
int OpenForAppend(const char* path, bool truncate);
// Size of the open file in bytes, or -1.
long long FileSize(int fd);
void WriteAll(int fd, const char* data, unsigned long length);
void CloseFile(int fd);
void RemoveFile(const char* path);
void RenameFile(const char* from, const char* to);

}  // namespace platform

#endif
