// The diagnostic log: one time-stamped line per FISdebug call, appended to the file the caller
// named with SetFileLog. The file is opened and closed for every line, so it can be read, moved
// or deleted while the library runs; it is rotated to a backup name once it holds 5,000,000
// bytes or more. The backup lies beside the log and is the same for a given name: the
// next-to-last character replaced by '_' ("fiscal.log" -> "fiscal.l_g"), or "_" appended when
// that would give the log's own name or leave its folder ("log_1" -> "log_1_", "dir/x" ->
// "dir/x_"). Every failure of the log is silent.
//
// Names of 100 characters or more are refused (logging stays as it was); messages longer than
// the 2048-byte line are cut. Lines are formatted on the caller's stack, so threads never share
// a buffer.
#ifndef TALLYLINK_DIAGNOSTIC_LOG_H
#define TALLYLINK_DIAGNOSTIC_LOG_H

// Size at which the log is moved to its backup before the next line.
constexpr long long kLogRotateSize = 5000000;
// Longest log name accepted, in characters.
constexpr int kLogNameMax = 99;

// Copies `name` as the log file name; null or empty turns logging off. 0, or -1 when refused.
int SetLog(const char* name);
// Opens the log for appending, rotating it first when it is too big; a descriptor or -1.
int debopen(const char* path);
// Writes one time-stamped line with `text`.
void DoDebug(const char* text);
// Whether a log file is set (one test of a shared flag, as cheap as the log can be when off).
bool LogIsOn();

// One time-stamped line in the diagnostic log, when a log file is set.
void FISdebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
