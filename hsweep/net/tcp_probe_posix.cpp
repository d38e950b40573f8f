#include "net/tcp_probe.h"

namespace hsweep::net {

PortState ProbeTcpPort(uint32_t, uint16_t, int) {
    return PortState::NoAnswer;
}

}  // namespace hsweep::net
