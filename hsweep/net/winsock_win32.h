// Windows sockets for the scanner's probes. Windows platform files only.
#pragma once

namespace hsweep::net {

// Starts Windows sockets (version 2.2) once per process; false when they are not available.
// The start is never undone: the probes may run until the process ends.
bool WinsockStarted();

}  // namespace hsweep::net
