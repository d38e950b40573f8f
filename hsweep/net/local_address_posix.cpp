// This computer's IPv4 addresses from the interface list.
#include "net/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace hsweep::net {
namespace {

uint32_t HostOrder(const sockaddr* address) {
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

bool IsUsableIpv4(const ifaddrs& entry) {
    return entry.ifa_addr != nullptr && entry.ifa_addr->sa_family == AF_INET &&
           (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

std::vector<LocalAddress> LocalAddresses() {
    std::vector<LocalAddress> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (!IsUsableIpv4(*entry)) continue;
        const uint32_t mask = entry->ifa_netmask != nullptr ? HostOrder(entry->ifa_netmask) : 0;
        found.push_back({HostOrder(entry->ifa_addr), mask, entry->ifa_name});
    }
    freeifaddrs(list);
    return found;
}

}  // namespace hsweep::net
