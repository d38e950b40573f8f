// ARP discovery over Linux packet sockets: one socket (SOCK_DGRAM, ETH_P_ARP) bound to each
// interface that holds a directly connected subnet, opened once per sweep.
//
// The callers of Ask register the address in a table and broadcast the request; one receiving
// thread reads every ARP frame that reaches those interfaces and wakes the callers waiting for
// a reply from that sender. The kernel's own ARP answers reach the sockets too, so an answer
// to the kernel's request for the same host (sent because of a ping) counts as well.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_arp.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "net/arp_discovery.h"
#include "net/host_info.h"

namespace hsweep::net {
namespace {

// An ARP packet for IPv4 over Ethernet, without the Ethernet header (the socket adds it).
constexpr size_t kArpBytes = 28;
constexpr uint16_t kRequest = 1;
constexpr uint16_t kReply = 2;
constexpr int kReceiveBufferBytes = 1 << 20;
constexpr int kSendAttempts = 20;

struct Link {
    int index = 0;
    std::string name;
    uint8_t mac[6] = {};
    int fd = -1;
};

struct Subnet {
    uint32_t network = 0;
    uint32_t mask = 0;
    uint32_t own = 0;  // this computer's address on it, the sender of its requests
    size_t link = 0;
};

void PutBigEndian16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}

void PutBigEndian32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint32_t ReadBigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint16_t ReadBigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Interfaces that speak ARP over Ethernet-sized hardware addresses, with the IPv4 subnets
// they hold. Loopback, point-to-point and NOARP links are left out: nothing answers ARP there.
void ReadInterfaces(std::vector<Link>& links, std::vector<Subnet>& subnets) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return;
    const auto usable = [](const ifaddrs* entry) {
        const unsigned flags = entry->ifa_flags;
        return (flags & IFF_UP) && !(flags & (IFF_LOOPBACK | IFF_NOARP | IFF_POINTOPOINT));
    };
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || !usable(entry)) {
            continue;
        }
        const auto* hardware = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (hardware->sll_hatype != ARPHRD_ETHER || hardware->sll_halen != 6) continue;
        Link link;
        link.index = hardware->sll_ifindex;
        link.name = entry->ifa_name;
        std::memcpy(link.mac, hardware->sll_addr, 6);
        links.push_back(link);
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask ||
            !usable(entry)) {
            continue;
        }
        for (size_t i = 0; i < links.size(); ++i) {
            if (links[i].name != entry->ifa_name) continue;
            Subnet subnet;
            subnet.own =
                ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
            subnet.mask =
                ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
            subnet.network = subnet.own & subnet.mask;
            subnet.link = i;
            subnets.push_back(subnet);
            break;
        }
    }
    freeifaddrs(list);
}

class LinuxArpDiscovery final : public ArpDiscovery {
  public:
    LinuxArpDiscovery(std::vector<Link> links, std::vector<Subnet> subnets, int quit)
        : links_(std::move(links)), subnets_(std::move(subnets)), quit_(quit) {}

    ~LinuxArpDiscovery() override {
        if (receiver_.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(quit_, &one, sizeof one);
            receiver_.join();
        }
        for (const Link& link : links_) {
            if (link.fd >= 0) close(link.fd);
        }
        if (quit_ >= 0) close(quit_);
    }

    bool Covers(uint32_t addr) const override { return SubnetOf(addr) != nullptr; }

    bool Ask(uint32_t addr) override {
        const Subnet* subnet = SubnetOf(addr);
        // This computer's own address answers its ping; nobody on the link answers for it.
        if (!subnet || addr == subnet->own || !StartReceiver()) return false;
        {
            std::lock_guard lock(guard_);
            if (stopped_) return false;
            ++pending_[addr].waiters;
        }
        const Link& link = links_[subnet->link];
        uint8_t packet[kArpBytes] = {};
        PutBigEndian16(packet, ARPHRD_ETHER);
        PutBigEndian16(packet + 2, ETH_P_IP);
        packet[4] = 6;
        packet[5] = 4;
        PutBigEndian16(packet + 6, kRequest);
        std::memcpy(packet + 8, link.mac, 6);
        PutBigEndian32(packet + 14, subnet->own);
        PutBigEndian32(packet + 24, addr);  // target hardware address stays zero
        sockaddr_ll to{};
        to.sll_family = AF_PACKET;
        to.sll_protocol = htons(ETH_P_ARP);
        to.sll_ifindex = link.index;
        to.sll_halen = 6;
        std::memset(to.sll_addr, 0xFF, 6);
        ssize_t sent = -1;
        // A full transmit queue (hundreds of workers asking at once) clears within moments.
        for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
            sent = sendto(link.fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&to),
                          sizeof to);
            if (sent >= 0 || (errno != EINTR && errno != ENOBUFS && errno != EAGAIN)) break;
            if (errno != EINTR) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (sent == static_cast<ssize_t>(sizeof packet)) return true;
        std::lock_guard lock(guard_);
        Forget(addr);
        return false;
    }

    std::string Answer(uint32_t addr, int timeout_ms) override {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
        std::unique_lock lock(guard_);
        const auto found = pending_.find(addr);
        if (found == pending_.end()) return "";
        Pending& pending = found->second;
        pending.answered_cv.wait_until(lock, until, [&] { return pending.answered || stopped_; });
        std::string mac = pending.answered ? FormatMac(pending.mac) : "";
        Forget(addr);
        return mac;
    }

    void WakeOn(int descriptor) override { wake_ = descriptor; }

    bool OpenSockets(std::string* error) {
        for (Link& link : links_) {
            bool used = false;
            for (const Subnet& subnet : subnets_) used = used || &links_[subnet.link] == &link;
            if (!used) continue;
            link.fd = socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ARP));
            if (link.fd < 0) {
                const int code = errno;
                if (code == EPERM || code == EACCES) {
                    *error =
                        "ARP discovery needs the capability cap_net_raw (or running as root): " +
                        std::string(std::strerror(code)) + "; hosts are found by ping only";
                } else {
                    *error = "Cannot open a packet socket for ARP discovery: " +
                             std::string(std::strerror(code)) + "; hosts are found by ping only";
                }
                return false;
            }
            sockaddr_ll local{};
            local.sll_family = AF_PACKET;
            local.sll_protocol = htons(ETH_P_ARP);
            local.sll_ifindex = link.index;
            if (bind(link.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
                *error = "Cannot listen for ARP answers on " + link.name + ": " +
                         std::strerror(errno) + "; hosts are found by ping only";
                return false;
            }
            // Every answer of a large segment may arrive while the receiver waits for a core.
            if (setsockopt(link.fd, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBufferBytes,
                           sizeof kReceiveBufferBytes) != 0) {
                setsockopt(link.fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes,
                           sizeof kReceiveBufferBytes);
            }
        }
        return true;
    }

  private:
    struct Pending {
        int waiters = 0;
        bool answered = false;
        uint8_t mac[6] = {};
        std::condition_variable answered_cv;
    };

    // The receiver starts with the first request, once the stop descriptor is known.
    bool StartReceiver() {
        std::call_once(start_, [this] {
            try {
                receiver_ = std::thread([this] { Receive(); });
            } catch (const std::system_error&) {
                // No receiver: every Ask is refused and the hosts are found by ping alone.
            }
        });
        return receiver_.joinable();
    }

    const Subnet* SubnetOf(uint32_t addr) const {
        for (const Subnet& subnet : subnets_) {
            if ((addr & subnet.mask) == subnet.network) return &subnet;
        }
        return nullptr;
    }

    // Called with the guard held.
    void Forget(uint32_t addr) {
        const auto found = pending_.find(addr);
        if (found != pending_.end() && --found->second.waiters <= 0) pending_.erase(found);
    }

    void Receive() {
        std::vector<pollfd> watched;
        for (const Link& link : links_) {
            if (link.fd >= 0) watched.push_back({link.fd, POLLIN, 0});
        }
        const size_t sockets = watched.size();
        watched.push_back({quit_, POLLIN, 0});
        if (wake_ >= 0) watched.push_back({wake_, POLLIN, 0});
        for (;;) {
            const int ready = poll(watched.data(), watched.size(), -1);
            if (ready < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (watched[sockets].revents) return;
            if (wake_ >= 0 && watched[sockets + 1].revents) {
                std::lock_guard lock(guard_);
                stopped_ = true;
                for (auto& [addr, pending] : pending_) pending.answered_cv.notify_all();
                return;
            }
            for (size_t i = 0; i < sockets; ++i) {
                if (watched[i].revents) Drain(watched[i].fd);
            }
        }
    }

    void Drain(int fd) {
        for (;;) {
            uint8_t frame[256];
            sockaddr_ll from{};
            socklen_t from_size = sizeof from;
            const ssize_t got = recvfrom(fd, frame, sizeof frame, MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &from_size);
            if (got < 0) return;
            if (from.sll_pkttype == PACKET_OUTGOING || got < static_cast<ssize_t>(kArpBytes)) {
                continue;
            }
            if (ReadBigEndian16(frame) != ARPHRD_ETHER || ReadBigEndian16(frame + 2) != ETH_P_IP ||
                frame[4] != 6 || frame[5] != 4 || ReadBigEndian16(frame + 6) != kReply) {
                continue;
            }
            const uint32_t sender = ReadBigEndian32(frame + 14);
            std::lock_guard lock(guard_);
            const auto found = pending_.find(sender);
            if (found == pending_.end() || found->second.answered) continue;
            std::memcpy(found->second.mac, frame + 8, 6);
            found->second.answered = true;
            found->second.answered_cv.notify_all();
        }
    }

    std::vector<Link> links_;
    const std::vector<Subnet> subnets_;
    const int quit_;
    int wake_ = -1;
    std::mutex guard_;
    std::unordered_map<uint32_t, Pending> pending_;
    bool stopped_ = false;
    std::once_flag start_;
    std::thread receiver_;
};

}  // namespace

std::unique_ptr<ArpDiscovery> ArpDiscovery::Open(std::string* error) {
    std::vector<Link> links;
    std::vector<Subnet> subnets;
    ReadInterfaces(links, subnets);
    const int quit = eventfd(0, EFD_CLOEXEC);
    if (quit < 0) {
        *error = std::string("Cannot start ARP discovery: ") + std::strerror(errno);
        return nullptr;
    }
    auto discovery =
        std::make_unique<LinuxArpDiscovery>(std::move(links), std::move(subnets), quit);
    if (!discovery->OpenSockets(error)) return nullptr;
    return discovery;
}

}  // namespace hsweep::net
