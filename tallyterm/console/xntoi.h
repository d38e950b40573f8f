// Hexadecimal field reader for printer answers.
#ifndef TALLYTERM_XNTOI_H
#define TALLYTERM_XNTOI_H

// Value of exactly `len` hexadecimal digits at `num` ("00a0" -> 160). The caller guarantees
// `len` characters; they are not validated and a NUL does not stop the loop.
int xntoi(const char* num, int len);

#endif
