// Windows has no pseudo-terminals: the stand-in printer serves TCP there (as a converter or a
// print server), and a COM port pair made by a null-modem driver can be reached through a
// converter program instead.
#include <cstdio>

#include "pty_server.h"

bool PtyBaudSupported(long) {
    // Any rate passes the option check, so that the user learns the real reason below.
    return true;
}

int RunPtyPrinter(const SimConfig&, const PtyOptions&, const std::function<bool()>&) {
    std::fputs(
        "tallysim: a pseudo-terminal line (--pty) exists only on Linux; on Windows tallysim "
        "listens on TCP (--port), as a converter or as a print server (--print-server)\n",
        stderr);
    return 2;
}
