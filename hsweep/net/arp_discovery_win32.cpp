// ARP discovery on Windows: not offered (the system sends no ARP request on a program's
// behalf except through SendARP, which the MAC address lookup uses). A sweep then finds the
// hosts that answer ping, as before.
#include "net/arp_discovery.h"

namespace hsweep::net {

std::unique_ptr<ArpDiscovery> ArpDiscovery::Open(std::string* error) {
    if (error) *error = "ARP discovery is not available on Windows";
    return nullptr;
}

}  // namespace hsweep::net
