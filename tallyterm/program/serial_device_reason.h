// Why the printer's serial device could not be opened, in the console's words: the line shown
// under "Error abriendo ..." so that a technician knows what to fix. One file per platform.
#ifndef TALLYTERM_SERIAL_DEVICE_REASON_H
#define TALLYTERM_SERIAL_DEVICE_REASON_H

#include <string>

// The device that COM `port` stands for when the console bound none: $TALLYLINK_COM<port>,
// else the system's own name of that port.
std::string ComDeviceName(int port);

// What stands in the way of opening `path` as the printer's line (missing; permission denied,
// with the group to join; in use by another program; not a serial device; or the system's
// reason), in Spanish; empty when nothing is found wrong now.
std::string SerialDeviceProblem(const std::string& path);

#endif
