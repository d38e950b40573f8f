// One TCP connection attempt, used by the port scan.
//
// The attempt is a non-blocking connect followed by a readiness wait of at most timeout_ms.
// ProbeTcpPort returns as soon as the outcome is known (an accepted or refused connection
// usually takes well under a millisecond); a caller that must give every probe the full
// time-out waits out the rest itself. Safe to call from any thread. The address is in host
// order, first octet in the top byte. A wake descriptor (-1: none) that becomes readable ends
// the wait at once, as NoAnswer.
#pragma once

#include <cstdint>

namespace hsweep::net {

enum class PortState {
    Open,      // the connection completed
    Closed,    // refused, or failed for another reason (unreachable, no socket)
    NoAnswer,  // nothing came back within the time-out
};

PortState ProbeTcpPort(uint32_t addr, uint16_t port, int timeout_ms, int wake = -1);

}  // namespace hsweep::net
