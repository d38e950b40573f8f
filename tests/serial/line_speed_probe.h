// The line speed of a serial device as the kernel keeps it, in bits per second, including
// rates outside the fixed table of termios; 0 when it cannot be read.
#ifndef TESTS_SERIAL_LINE_SPEED_PROBE_H
#define TESTS_SERIAL_LINE_SPEED_PROBE_H

unsigned SpeedSeenOnTheLine(int fd);

#endif
