// What the portable part of the serial transport (serial_port.cpp) needs of each platform's
// device code (serial_posix.cpp, serial_win32.cpp).
#ifndef TALLYLINK_SERIAL_DEVICE_H
#define TALLYLINK_SERIAL_DEVICE_H

// Codes in a record's LastError that mean the device may come back: not found, access denied
// (the system's codes 2 and 5 on Windows, mapped to them on POSIX systems).
constexpr unsigned kErrorNotFound = 2;
constexpr unsigned kErrorAccessDenied = 5;

// A one-byte read of the exchange waits this long.
constexpr unsigned kByteTimeoutMs = 2000;

// Up to `count` bytes within `ms`: the number read, or -1 when nothing came or the device
// failed (the port has been reset then).
int read_string(int h, char* buffer, unsigned count, unsigned ms);
// Writes the string without its NUL; 0, or -1 (after a device failure the port is reset).
int send_packet(int h, const char* text);

#endif
