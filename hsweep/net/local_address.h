// This computer's IPv4 addresses, for the subnet test of the scan controller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hsweep::net {

struct LocalAddress {
    uint32_t addr;          // host order, first octet in the top byte
    uint32_t mask;          // host order, for example 0xFFFFFF00 for a /24
    std::string interface;  // the interface name, for example "eth0"
};

// Every IPv4 address of every interface that is up, in the order the system lists them,
// loopback interfaces excluded. Empty when the system cannot be asked.
std::vector<LocalAddress> LocalAddresses();

}  // namespace hsweep::net
