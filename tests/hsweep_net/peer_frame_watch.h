// Watches the peer's side of the test link for frames of one kind (an EtherType): frames the
// scanner sends there are seen even when the peer drops them.
#pragma once

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "test_network_linux.h"

namespace hsweep::net::testing {

class PeerFrameWatch {
  public:
    PeerFrameWatch(const std::string& netns, uint16_t ethertype) {
        ScopedNetns inside(netns);
        if (!inside.ok()) return;
        fd_ = socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ethertype));
        sockaddr_ll link{};
        link.sll_family = AF_PACKET;
        link.sll_protocol = htons(ethertype);
        link.sll_ifindex = static_cast<int>(if_nametoindex(kPeerInterface));
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&link), sizeof link) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~PeerFrameWatch() {
        if (fd_ >= 0) close(fd_);
    }
    PeerFrameWatch(const PeerFrameWatch&) = delete;
    PeerFrameWatch& operator=(const PeerFrameWatch&) = delete;
    bool ok() const { return fd_ >= 0; }

    // True once a frame (without its link header) for which seen(frame, size) holds went by
    // within timeout_ms.
    bool Await(const std::function<bool(const unsigned char*, size_t)>& seen, int timeout_ms) {
        const auto give_up =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        unsigned char frame[2048];
        while (std::chrono::steady_clock::now() < give_up) {
            pollfd watch{fd_, POLLIN, 0};
            if (poll(&watch, 1, 100) <= 0) continue;
            const ssize_t n = recv(fd_, frame, sizeof frame, 0);
            if (n > 0 && seen(frame, static_cast<size_t>(n))) return true;
        }
        return false;
    }

  private:
    int fd_ = -1;
};

// A 32-bit number in network order at p, as the address helpers take it.
inline uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

}  // namespace hsweep::net::testing
