// The line speed of an open serial device. Rates of the system's fixed table travel as their
// codes, so every reader of the line settings sees them; any other rate is set as a number
// through the kernel's interface for arbitrary rates. The speed is read back: a device that
// does not take a rate, or runs it more than 3 % off (beyond what a UART tolerates), is put
// back to the settings it had.
#ifndef TALLYLINK_SERIAL_SPEED_H
#define TALLYLINK_SERIAL_SPEED_H

enum class SpeedResult {
    kOk,
    kReadFailed,  // the device's settings could not be read
    kRefused,     // the device (or the rate itself) refused; the old settings are in force
};

// Rates from 1 to this many bits per second can be asked for at all.
constexpr long kHighestLineSpeed = 0x7fffffffL;

SpeedResult SetLineSpeed(int fd, long baud);

#endif
