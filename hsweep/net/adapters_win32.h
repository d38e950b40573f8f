// This computer's IPv4 addresses as IP Helper lists them, with what the adapter is. Windows
// platform files only: the local addresses of the controller and the subnets of ARP discovery
// come from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hsweep::net {

struct AdapterAddress {
    uint32_t addr;     // host order, first octet in the top byte
    uint32_t mask;     // from the address's on-link prefix length
    std::string name;  // the adapter's friendly name, in UTF-8
    bool speaks_arp;   // an Ethernet or wireless LAN adapter: its neighbours answer ARP
};

// Every IPv4 address of every adapter that is up, loopback left out, in the system's order.
// Empty when the system cannot be asked; its error code is then in *failure (0 otherwise).
std::vector<AdapterAddress> AdapterAddresses(unsigned long* failure = nullptr);

}  // namespace hsweep::net
