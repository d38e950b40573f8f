// Forward and reverse name lookups through the system resolver.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include "net/host_info.h"

namespace hsweep::net {

std::string ReverseLookup(uint32_t addr) {
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_addr.s_addr = htonl(addr);
    char name[NI_MAXHOST];
    // NI_NAMEREQD: without it the resolver would hand back the dotted address as the "name".
    if (getnameinfo(reinterpret_cast<sockaddr*>(&host), sizeof host, name, sizeof name, nullptr, 0,
                    NI_NAMEREQD) != 0) {
        return "";
    }
    return name;
}

std::optional<uint32_t> ForwardLookup(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;  // one entry per address instead of one per socket type
    addrinfo* found = nullptr;
    if (name.empty() || getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    std::optional<uint32_t> addr;
    if (found != nullptr && found->ai_addr != nullptr) {
        addr = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    }
    freeaddrinfo(found);
    return addr;
}

}  // namespace hsweep::net
