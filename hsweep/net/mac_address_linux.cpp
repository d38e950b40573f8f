// Hardware addresses from the kernel's neighbour table, read and watched through rtnetlink.
//
// A host that has just answered a ping on the local link is normally in the table already.
// When it is not, the kernel is made to resolve it (one empty UDP datagram to the discard
// port queues an ARP request on the interface that routes to the host) and the table's change
// notifications are awaited, so the answer is taken the moment it arrives.
#include <arpa/inet.h>
#include <linux/if_addr.h>
#include <linux/if_arp.h>
#include <linux/if_link.h>
#include <linux/neighbour.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "net/fd_wait_posix.h"
#include "net/host_info.h"

namespace hsweep::net {
namespace {

// The kernel's own test of whether a whole message lies within the bytes left, written without
// the header macro's comparison of a signed count with the unsigned message length.
bool MessageFits(const nlmsghdr* m, int left) {
    return left >= static_cast<int>(sizeof(nlmsghdr)) && m->nlmsg_len >= sizeof(nlmsghdr) &&
           m->nlmsg_len <= static_cast<unsigned>(left);
}

constexpr uint16_t kDiscardPort = 9;

// One rtnetlink socket: requests with their replies, or (with groups) change notifications.
class RouteNetlink {
  public:
    explicit RouteNetlink(uint32_t groups = 0) {
        fd_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
        if (fd_ < 0) return;
        sockaddr_nl local{};
        local.nl_family = AF_NETLINK;
        local.nl_groups = groups;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~RouteNetlink() {
        if (fd_ >= 0) close(fd_);
    }
    RouteNetlink(const RouteNetlink&) = delete;
    RouteNetlink& operator=(const RouteNetlink&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Sends a request and hands each reply message to visit(const nlmsghdr&) until the kernel
    // ends the answer. False on any error, including an error answer such as "no route".
    template <typename Visit>
    bool Ask(nlmsghdr* request, Visit visit) {
        request->nlmsg_seq = ++sequence_;
        request->nlmsg_flags |= NLM_F_REQUEST;
        sockaddr_nl kernel{};
        kernel.nl_family = AF_NETLINK;
        if (sendto(fd_, request, request->nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel),
                   sizeof kernel) < 0) {
            return false;
        }
        const bool dump = (request->nlmsg_flags & NLM_F_DUMP) == NLM_F_DUMP;
        for (;;) {
            const ssize_t got = Receive(0);
            if (got <= 0) return false;
            int left = static_cast<int>(got);
            for (auto* m = reinterpret_cast<nlmsghdr*>(buffer_); MessageFits(m, left);
                 m = NLMSG_NEXT(m, left)) {
                if (m->nlmsg_seq != sequence_) continue;
                if (m->nlmsg_type == NLMSG_DONE) return true;
                if (m->nlmsg_type == NLMSG_ERROR) {
                    return reinterpret_cast<nlmsgerr*>(NLMSG_DATA(m))->error == 0;
                }
                visit(*m);
                if (!dump) return true;
            }
        }
    }

    // Reads one datagram of notifications and hands each message to visit. False when the
    // socket's queue overflowed (notifications were lost) or failed.
    template <typename Visit>
    bool ReadNotifications(Visit visit) {
        const ssize_t got = Receive(MSG_DONTWAIT);
        if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        int left = static_cast<int>(got);
        for (auto* m = reinterpret_cast<nlmsghdr*>(buffer_); MessageFits(m, left);
             m = NLMSG_NEXT(m, left)) {
            visit(*m);
        }
        return true;
    }

  private:
    ssize_t Receive(int flags) {
        ssize_t got;
        do {
            got = recv(fd_, buffer_, sizeof buffer_, flags);
        } while (got < 0 && errno == EINTR && flags == 0);
        return got;
    }

    int fd_ = -1;
    uint32_t sequence_ = 0;
    // Large enough for any datagram of a dump (the kernel fills at most about a page).
    alignas(nlmsghdr) char buffer_[32768];
};

// Appends one attribute to a request built in a fixed buffer.
void AddAttribute(nlmsghdr* request, uint16_t type, const void* data, uint16_t size) {
    auto* attribute = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(request) +
                                                NLMSG_ALIGN(request->nlmsg_len));
    attribute->rta_type = type;
    attribute->rta_len = static_cast<uint16_t>(RTA_LENGTH(size));
    std::memcpy(RTA_DATA(attribute), data, size);
    request->nlmsg_len = NLMSG_ALIGN(request->nlmsg_len) + RTA_ALIGN(attribute->rta_len);
}

// A request: the netlink header, the message of the given family, and room for attributes.
template <typename Body>
struct Request {
    Request(uint16_t type, uint16_t flags) {
        header.nlmsg_len = NLMSG_LENGTH(sizeof(Body));
        header.nlmsg_type = type;
        header.nlmsg_flags = flags;
    }
    nlmsghdr header{};
    Body body{};
    char attributes[64]{};
};

// Hands each attribute that follows a message of type Body in reply to visit(const rtattr&).
template <typename Body, typename Visit>
void ForEachAttribute(const nlmsghdr& reply, Visit visit) {
    const auto* body = static_cast<const char*>(NLMSG_DATA(&reply));
    int length = static_cast<int>(reply.nlmsg_len - NLMSG_LENGTH(sizeof(Body)));
    for (auto* a = reinterpret_cast<const rtattr*>(body + NLMSG_ALIGN(sizeof(Body)));
         RTA_OK(a, length); a = RTA_NEXT(a, length)) {
        visit(*a);
    }
}

// How addr is reached: directly on a link, as one of our own addresses, or otherwise (through
// a gateway, or not at all).
struct RouteToHost {
    enum class Kind { OnLink, Own, Elsewhere } kind = Kind::Elsewhere;
    int interface = 0;  // the outgoing interface of an on-link host
};

RouteToHost LookUpRoute(RouteNetlink& netlink, uint32_t addr) {
    Request<rtmsg> request(RTM_GETROUTE, 0);
    request.body.rtm_family = AF_INET;
    request.body.rtm_dst_len = 32;
    const uint32_t destination = htonl(addr);
    AddAttribute(&request.header, RTA_DST, &destination, sizeof destination);

    RouteToHost result;
    const bool answered = netlink.Ask(&request.header, [&](const nlmsghdr& reply) {
        if (reply.nlmsg_type != RTM_NEWROUTE) return;
        const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&reply));
        if (route->rtm_type == RTN_LOCAL) {
            result.kind = RouteToHost::Kind::Own;
            return;
        }
        if (route->rtm_type != RTN_UNICAST) return;
        bool via_gateway = false;
        int oif = 0;
        ForEachAttribute<rtmsg>(reply, [&](const rtattr& a) {
            if (a.rta_type == RTA_GATEWAY) via_gateway = true;
            if (a.rta_type == RTA_OIF) std::memcpy(&oif, RTA_DATA(&a), sizeof oif);
        });
        if (!via_gateway && oif > 0) result = {RouteToHost::Kind::OnLink, oif};
    });
    return answered ? result : RouteToHost{};
}

// The index of the interface that holds addr as one of its own addresses, 0 when none does.
int InterfaceHolding(RouteNetlink& netlink, uint32_t addr) {
    Request<ifaddrmsg> request(RTM_GETADDR, NLM_F_DUMP);
    request.body.ifa_family = AF_INET;
    int holder = 0;
    netlink.Ask(&request.header, [&](const nlmsghdr& reply) {
        if (reply.nlmsg_type != RTM_NEWADDR) return;
        const auto* entry = static_cast<const ifaddrmsg*>(NLMSG_DATA(&reply));
        ForEachAttribute<ifaddrmsg>(reply, [&](const rtattr& a) {
            uint32_t local;
            if (a.rta_type != IFA_LOCAL || RTA_PAYLOAD(&a) != sizeof local) return;
            std::memcpy(&local, RTA_DATA(&a), sizeof local);
            if (ntohl(local) == addr && holder == 0) holder = static_cast<int>(entry->ifa_index);
        });
    });
    return holder;
}

// The hardware address of one of our own Ethernet interfaces, "" for any other kind (loopback
// reports an all-zero address, which names no hardware).
std::string InterfaceMac(RouteNetlink& netlink, int interface) {
    Request<ifinfomsg> request(RTM_GETLINK, 0);
    request.body.ifi_family = AF_UNSPEC;
    request.body.ifi_index = interface;
    std::string mac;
    netlink.Ask(&request.header, [&](const nlmsghdr& reply) {
        if (reply.nlmsg_type != RTM_NEWLINK) return;
        const auto* link = static_cast<const ifinfomsg*>(NLMSG_DATA(&reply));
        if (link->ifi_type != ARPHRD_ETHER) return;
        ForEachAttribute<ifinfomsg>(reply, [&](const rtattr& a) {
            if (a.rta_type != IFLA_ADDRESS || RTA_PAYLOAD(&a) != 6) return;
            uint8_t bytes[6];
            std::memcpy(bytes, RTA_DATA(&a), 6);
            mac = FormatMac(bytes);
        });
    });
    return mac;
}

enum class NeighbourState {
    Unknown,  // no entry, or resolution still going on
    Known,    // a usable hardware address
    Failed,   // the last ARP requests went unanswered
    NoArp,    // the link does not use ARP: there is no hardware address to give
};

struct Neighbour {
    NeighbourState state = NeighbourState::Unknown;
    uint8_t mac[6] = {};
};

// Reads one neighbour message; returns nothing when it is about another host or interface.
std::optional<Neighbour> ParseNeighbour(const nlmsghdr& message, int interface, uint32_t addr) {
    if (message.nlmsg_type != RTM_NEWNEIGH) return std::nullopt;
    const auto* entry = static_cast<const ndmsg*>(NLMSG_DATA(&message));
    if (entry->ndm_family != AF_INET || entry->ndm_ifindex != interface) return std::nullopt;
    bool ours = false;
    Neighbour found;
    bool has_mac = false;
    ForEachAttribute<ndmsg>(message, [&](const rtattr& a) {
        if (a.rta_type == NDA_DST && RTA_PAYLOAD(&a) == 4) {
            uint32_t destination;
            std::memcpy(&destination, RTA_DATA(&a), 4);
            ours = ntohl(destination) == addr;
        } else if (a.rta_type == NDA_LLADDR && RTA_PAYLOAD(&a) == 6) {
            std::memcpy(found.mac, RTA_DATA(&a), 6);
            has_mac = true;
        }
    });
    if (!ours) return std::nullopt;
    constexpr int kUsable = NUD_REACHABLE | NUD_STALE | NUD_DELAY | NUD_PROBE | NUD_PERMANENT;
    if ((entry->ndm_state & kUsable) != 0 && has_mac) {
        found.state = NeighbourState::Known;
    } else if ((entry->ndm_state & NUD_NOARP) != 0) {
        found.state = NeighbourState::NoArp;
    } else if ((entry->ndm_state & NUD_FAILED) != 0) {
        found.state = NeighbourState::Failed;
    }
    return found;
}

Neighbour ReadNeighbourTable(RouteNetlink& netlink, int interface, uint32_t addr) {
    Request<ndmsg> request(RTM_GETNEIGH, NLM_F_DUMP);
    request.body.ndm_family = AF_INET;
    Neighbour result;
    netlink.Ask(&request.header, [&](const nlmsghdr& reply) {
        if (auto entry = ParseNeighbour(reply, interface, addr)) result = *entry;
    });
    return result;
}

// Makes the kernel resolve addr: the datagram waits in the neighbour's queue while the ARP
// request goes out on the link.
void StartResolution(uint32_t addr) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(kDiscardPort);
    target.sin_addr.s_addr = htonl(addr);
    sendto(fd, "", 0, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&target), sizeof target);
    close(fd);
}

// Waits for the neighbour entry of addr to become known or to fail, at most until deadline or
// until wake is readable. A failure already in the table is from an earlier attempt and does
// not end the wait; a failure notified from now on answers the request just made.
Neighbour AwaitNeighbour(RouteNetlink& requests, RouteNetlink& events, int interface, uint32_t addr,
                         const Deadline& deadline, int wake) {
    Neighbour result = ReadNeighbourTable(requests, interface, addr);
    if (result.state == NeighbourState::Failed) result.state = NeighbourState::Unknown;
    while (result.state == NeighbourState::Unknown) {
        if (WaitForEvents(events.fd(), POLLIN, deadline, wake) <= 0) break;
        const bool complete = events.ReadNotifications([&](const nlmsghdr& message) {
            if (auto entry = ParseNeighbour(message, interface, addr)) {
                if (entry->state != NeighbourState::Unknown) result = *entry;
            }
        });
        if (!complete) result = ReadNeighbourTable(requests, interface, addr);
    }
    return result;
}

}  // namespace

std::string MacAddress(uint32_t addr, int timeout_ms, int wake) {
    const Deadline deadline(timeout_ms);
    RouteNetlink requests;
    if (!requests.ok()) return "";
    const RouteToHost route = LookUpRoute(requests, addr);
    if (route.kind == RouteToHost::Kind::Own) {
        // This computer itself: the address of its own interface, as a neighbour would see it.
        const int holder = InterfaceHolding(requests, addr);
        return holder > 0 ? InterfaceMac(requests, holder) : "";
    }
    if (route.kind != RouteToHost::Kind::OnLink) return "";
    const int interface = route.interface;

    Neighbour neighbour = ReadNeighbourTable(requests, interface, addr);
    if (neighbour.state == NeighbourState::Unknown || neighbour.state == NeighbourState::Failed) {
        // Subscribe before asking, so that the answer cannot slip by unseen.
        RouteNetlink events(RTMGRP_NEIGH);
        if (!events.ok()) return "";
        StartResolution(addr);
        neighbour = AwaitNeighbour(requests, events, interface, addr, deadline, wake);
    }
    return neighbour.state == NeighbourState::Known ? FormatMac(neighbour.mac) : "";
}

}  // namespace hsweep::net
