// Clock, sleep and file services of the console, one thin layer over the operating system.
#ifndef TALLYTERM_CONSOLE_SYSTEM_H
#define TALLYTERM_CONSOLE_SYSTEM_H

#include <cstddef>

namespace System {

// Milliseconds of a monotonic clock, reduced to a 32-bit counter (it wraps after 49.7 days).
unsigned long TickCount();
void SleepMillisecs(unsigned long msec);
// Creates or empties `path` for writing (read and write for everybody, less the umask).
// Returns a descriptor, or -1.
int CreateTruncated(const char* path);
// Writes all of `data` with unbuffered writes; false on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace System

#endif
