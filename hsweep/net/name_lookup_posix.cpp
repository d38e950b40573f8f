// Forward and reverse name lookups through the system resolver.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "net/fd_wait_posix.h"
#include "net/host_info.h"

namespace hsweep::net {
namespace {

std::string BlockingReverseLookup(uint32_t addr) {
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

std::optional<uint32_t> BlockingForwardLookup(const std::string& name) {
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

// One lookup handed to a helper thread: the helper stores the result and makes the pipe
// readable. Whoever lets go last (the waiting caller or the helper) frees it.
template <typename Result>
struct PendingLookup {
    PendingLookup() {
        if (pipe2(done, O_CLOEXEC | O_NONBLOCK) != 0) done[0] = done[1] = -1;
    }
    ~PendingLookup() {
        if (done[0] >= 0) close(done[0]);
        if (done[1] >= 0) close(done[1]);
    }
    std::mutex guard;
    Result result{};
    int done[2];
};

// Runs lookup and returns its result, unless wake becomes readable first: then the caller goes
// on at once with the empty result. The resolver's own wait (its time-out for each name
// server) cannot be cut short, so the helper thread finishes it alone and its result goes
// nowhere. Without a wake descriptor, or when no pipe or thread can be had, the lookup runs on
// the caller's thread.
template <typename Result>
Result LookUpUnlessWoken(const std::function<Result()>& lookup, int wake) {
    if (wake < 0) return lookup();
    // Already stopped: no helper is started for an answer nobody would wait for.
    if (WaitForEvents(wake, POLLIN, Deadline(0)) > 0) return Result{};
    auto pending = std::make_shared<PendingLookup<Result>>();
    if (pending->done[0] < 0) return lookup();
    try {
        std::thread([pending, lookup] {
            Result found = lookup();
            {
                std::lock_guard lock(pending->guard);
                pending->result = std::move(found);
            }
            const char byte = 1;
            [[maybe_unused]] const auto written = write(pending->done[1], &byte, 1);
        }).detach();
    } catch (const std::system_error&) {
        return lookup();
    }
    // The resolver bounds the lookup; the longest deadline there is stands for none.
    if (WaitForEvents(pending->done[0], POLLIN, Deadline(INT_MAX), wake) <= 0) return Result{};
    std::lock_guard lock(pending->guard);
    return std::move(pending->result);
}

}  // namespace

std::string ReverseLookup(uint32_t addr, int wake) {
    return LookUpUnlessWoken<std::string>([addr] { return BlockingReverseLookup(addr); }, wake);
}

std::optional<uint32_t> ForwardLookup(const std::string& name, int wake) {
    return LookUpUnlessWoken<std::optional<uint32_t>>(
        [name] { return BlockingForwardLookup(name); }, wake);
}

}  // namespace hsweep::net
