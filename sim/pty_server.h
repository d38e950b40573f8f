// tallysim's serial role: the printer engine behind a pseudo-terminal. The printer listens only
// while the client has the line at the printer's baud rate (bytes sent at another rate are
// lost, as on a real line), and the line can hang up and come back on the same path.
//
// Hang-up and return are driven by signals, so that a test or a user can unplug the "adapter"
// from outside: SIGUSR1 hangs up until SIGUSR2 brings the line back. The dropped-connection
// fault unplugs the line for a moment (`drop_return_ms`), as an adapter that resets.
//
// The line itself may be made faulty (`line_faults`): bytes lost or changed on the way, noise
// before what the printer sends, and pauses longer than a reader's time-out.
#ifndef TALLYSIM_PTY_SERVER_H
#define TALLYSIM_PTY_SERVER_H

#include <functional>
#include <string>

#include "line_faults.h"
#include "sim_config.h"

struct PtyOptions {
    std::string link_path;       // where the slave appears
    long baud = 0;               // the only rate the printer listens at; 0: any rate
    long drop_return_ms = 1000;  // how long a dropped connection keeps the line unplugged
    LineFaultOptions line_faults;
};

// Serves the line until `keep_going` (checked at least every 200 ms) says no. 0, or 1 with a
// message on stderr when the line cannot be made. The path is removed at the end.
int RunPtyPrinter(const SimConfig& config, const PtyOptions& options,
                  const std::function<bool()>& keep_going);

// The rates the line knows (for option checking).
bool PtyBaudSupported(long baud);

#endif
