// Reverse name lookup through the system resolver.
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

}  // namespace hsweep::net
