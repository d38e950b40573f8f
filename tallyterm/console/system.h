// Clock, sleep and file services of the console, one thin layer over the operating system.
#ifndef TALLYTERM_CONSOLE_SYSTEM_H
#define TALLYTERM_CONSOLE_SYSTEM_H

#include <cstddef>
#include <cstdio>

namespace System {

// Milliseconds of a monotonic clock, reduced to a 32-bit counter (it wraps after 49.7 days).
unsigned long TickCount();
void SleepMillisecs(unsigned long msec);
// The console's own files never make it wait: a named pipe that nobody reads is refused at once
// (the system's "no such device or address") instead of blocking the open; the errno of a
// failure is kept for the caller's message.
//
// Creates or empties `path` for writing (read and write for everybody, less the umask).
// Returns a descriptor, or -1.
int CreateTruncated(const char* path);
// Opens `path` for appending, created when missing (read and write for everybody, less the
// umask), as a binary stream. Null on failure.
std::FILE* OpenAppend(const char* path);
// Writes all of `data` with unbuffered writes; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size);
// Renames `from` to `to`, replacing a file `to` that exists; false on failure.
bool RenameReplacing(const char* from, const char* to);

}  // namespace System

#endif
