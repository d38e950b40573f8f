// Waiting for one socket, bounded by a deadline. POSIX platform files only.
#pragma once

#include "net/deadline.h"

namespace hsweep::net {

// Waits until fd reports one of events (poll flags) or the deadline passes; a signal does not
// end the wait, a readable wake descriptor (when not -1) does. Returns the reported flags, 0
// when the deadline passed or the wake came, -1 on error.
int WaitForEvents(int fd, short events, const Deadline& deadline, int wake = -1);

}  // namespace hsweep::net
