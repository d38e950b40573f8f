// ARP discovery on Windows: not built yet. SendARP (net/mac_address_win32.cpp) asks one
// address at a time and cannot be told apart from a neighbour-table look-up under wine, where
// this port is tested; the discovery says so instead of sweeping without it.
#include "net/arp_discovery.h"

namespace hsweep::net {

std::unique_ptr<ArpDiscovery> ArpDiscovery::Open(std::string* error) {
    if (error) *error = "ARP discovery is not available in the Windows version yet";
    return nullptr;
}

}  // namespace hsweep::net
