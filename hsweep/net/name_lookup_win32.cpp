// Forward and reverse name lookups through Windows' own resolver. A lookup cannot be cut short,
// so, when a wake-up is given, it runs on a thread of its own and the caller goes on at once
// when the wake-up comes; the lookup finishes alone and its answer goes nowhere.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <functional>

#include "net/detached_work_win32.h"
#include "net/handle_wait_win32.h"
#include "net/host_info.h"
#include "net/name_check_win32.h"
#include "net/winsock_win32.h"

namespace hsweep::net {
namespace {

std::optional<uint32_t> BlockingForwardLookup(const std::string& name) {
    if (name.empty() || !WinsockStarted()) return std::nullopt;
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;  // one entry per address instead of one per socket type
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    std::optional<uint32_t> addr;
    if (found != nullptr && found->ai_addr != nullptr) {
        addr = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    }
    freeaddrinfo(found);
    return addr;
}

// The longest deadline there is: the resolver bounds its own lookups.
constexpr int kResolverBounds = 0x7FFFFFFF;

template <typename Result>
Result LookUpUnlessWoken(std::function<Result()> lookup, int wake) {
    if (wake == -1) return lookup();
    return ResultUnlessWoken(std::move(lookup), Deadline(kResolverBounds), wake).value_or(Result{});
}

}  // namespace

std::string BlockingReverseLookup(uint32_t addr) {
    if (!WinsockStarted()) return "";
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_addr.s_addr = htonl(addr);
    char name[NI_MAXHOST];
    // NI_NAMEREQD: without it the resolver would hand back the dotted address as the "name".
    if (getnameinfo(reinterpret_cast<sockaddr*>(&host), sizeof host, name, sizeof name, nullptr, 0,
                    NI_NAMEREQD) != 0) {
        return "";
    }
    return UsableHostName(name);
}

std::string ReverseLookup(uint32_t addr, int wake) {
    return LookUpUnlessWoken<std::string>([addr] { return BlockingReverseLookup(addr); }, wake);
}

std::optional<uint32_t> ForwardLookup(const std::string& name, int wake) {
    return LookUpUnlessWoken<std::optional<uint32_t>>(
        [name] { return BlockingForwardLookup(name); }, wake);
}

}  // namespace hsweep::net
