// One SendARP call, for the Windows files that ask a neighbour for its hardware address.
#pragma once

#include <cstdint>
#include <string>

namespace hsweep::net {

// The hardware address of addr as SendARP gives it ("aa-bb-..." as FormatMac writes it), asked
// from this computer's address `source` (0: the system picks); "" when there is no answer or an
// all-zero one. Blocks until the system has its answer or gives up (about three seconds).
std::string SendArp(uint32_t addr, uint32_t source);

}  // namespace hsweep::net
