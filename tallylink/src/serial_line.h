// Line settings of an open serial device: 8 data bits, no parity (input parity checking on),
// 1 stop bit, raw, no hardware or software flow control, DTR and RTS not driven by flow
// control, no character replacement, NUL bytes kept. Everything else stays as the system
// reports it.
#ifndef TALLYLINK_SERIAL_LINE_H
#define TALLYLINK_SERIAL_LINE_H

enum class LineResult {
    kOk,
    kReadFailed,   // the device's settings could not be read
    kWriteFailed,  // the device refused the settings (or the rate is not one it knows)
    kRefused,      // a speed change the device refused; its old settings are in force
};

// Applies the line settings above at `baud` to the open device `fd`.
LineResult ApplyLineSettings(int fd, long baud);

// Changes only the baud rate of the open device `fd`: any rate the device accepts (see
// serial_speed.h); kRefused leaves the line as it was.
LineResult ChangeLineSpeed(int fd, long baud);

#endif
