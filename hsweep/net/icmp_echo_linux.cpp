// ICMP echo over a Linux socket: the unprivileged ping socket (SOCK_DGRAM, IPPROTO_ICMP) when
// net.ipv4.ping_group_range admits the caller, else a raw ICMP socket.
#include "net/icmp_echo.h"

#include "net/fd_wait_posix.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/icmp.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace hsweep::net {
namespace {

constexpr size_t kIcmpHeaderBytes = 8;
constexpr size_t kRequestBytes = kIcmpHeaderBytes + IcmpEcho::kDataBytes;
// Room for the largest IP header (60 bytes) and a reply carrying our request's data; longer
// datagrams are truncated, which is harmless since only the headers are read.
constexpr size_t kReplyBufferBytes = 60 + kRequestBytes + 64;

uint16_t InternetChecksum(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2) sum += uint32_t{data[i]} << 8 | data[i + 1];
    if (size % 2) sum += uint32_t{data[size - 1]} << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

uint16_t ReadBigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// A raw socket receives every ICMP datagram that reaches the host. Two kernel filters keep
// the copies of the other workers' replies out of this socket's queue: ICMP_FILTER passes
// echo replies only, and the BPF program passes only those carrying our identifier.
bool InstallRawFilters(int fd, uint16_t identifier) {
    icmp_filter only_echo_reply{~(1U << ICMP_ECHOREPLY)};
    if (setsockopt(fd, SOL_RAW, ICMP_FILTER, &only_echo_reply, sizeof only_echo_reply) != 0) {
        return false;
    }
    sock_filter code[] = {
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),  // X := IP header length
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4),   // A := ICMP identifier
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, identifier, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, 0xFFFF),  // ours: keep
        BPF_STMT(BPF_RET | BPF_K, 0),       // someone else's: drop
    };
    sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
    return setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
}

// Identifiers of raw-socket instances: distinct within the process, and mixed with the
// process id so that two scanners running at once rarely share one.
uint16_t NextIdentifier() {
    static std::atomic<uint16_t> counter{0};
    return static_cast<uint16_t>(getpid() * 0x9E37 + counter.fetch_add(1));
}

class SocketIcmpEcho final : public IcmpEcho {
  public:
    SocketIcmpEcho(int fd, bool raw, uint16_t identifier)
        : fd_(fd), raw_(raw), identifier_(identifier) {
        std::memset(request_, 0, sizeof request_);
        request_[0] = ICMP_ECHO;
        for (size_t i = kIcmpHeaderBytes; i < kRequestBytes; ++i) {
            request_[i] = static_cast<uint8_t>(i);
        }
    }
    ~SocketIcmpEcho() override { close(fd_); }

    bool IsRaw() const override { return raw_; }
    void WakeOn(int descriptor) override { wake_ = descriptor; }

    bool Ping(uint32_t addr_host_order, int timeout_ms) override {
        const Deadline deadline(timeout_ms);
        const uint16_t sequence = ++sequence_;
        if (!Send(addr_host_order, sequence)) return false;
        for (;;) {
            if (DrainReplies(addr_host_order, sequence)) return true;
            if (WaitForEvents(fd_, POLLIN, deadline, wake_) <= 0) return false;
        }
    }

  private:
    bool Send(uint32_t addr, uint16_t sequence) {
        // A ping socket puts its own identifier into the request; a raw one sends ours.
        request_[4] = static_cast<uint8_t>(identifier_ >> 8);
        request_[5] = static_cast<uint8_t>(identifier_);
        request_[6] = static_cast<uint8_t>(sequence >> 8);
        request_[7] = static_cast<uint8_t>(sequence);
        request_[2] = request_[3] = 0;
        const uint16_t checksum = InternetChecksum(request_, kRequestBytes);
        request_[2] = static_cast<uint8_t>(checksum >> 8);
        request_[3] = static_cast<uint8_t>(checksum);

        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(addr);
        ssize_t sent;
        do {
            sent = sendto(fd_, request_, kRequestBytes, 0, reinterpret_cast<sockaddr*>(&to),
                          sizeof to);
        } while (sent < 0 && errno == EINTR);
        return sent == static_cast<ssize_t>(kRequestBytes);
    }

    // Reads what is queued until the reply to (addr, sequence) turns up; true when it did.
    // Replies to earlier requests that came too late are read and dropped on the way.
    bool DrainReplies(uint32_t addr, uint16_t sequence) {
        for (;;) {
            sockaddr_in from{};
            socklen_t from_size = sizeof from;
            const ssize_t got = recvfrom(fd_, reply_, sizeof reply_, MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &from_size);
            if (got < 0) {
                if (errno == EINTR) continue;
                // The queue is empty, or the read reported (and so cleared) an ICMP error for
                // some earlier datagram, which says nothing certain about this request. The
                // caller waits on either way; what is still queued is read after that wait.
                return false;
            }
            if (ntohl(from.sin_addr.s_addr) == addr &&
                IsReplyTo(static_cast<size_t>(got), sequence)) {
                return true;
            }
        }
    }

    bool IsReplyTo(size_t size, uint16_t sequence) const {
        size_t icmp_at = 0;
        if (raw_) {
            if (size < 20) return false;
            icmp_at = size_t{reply_[0] & 0x0Fu} * 4;
            if (reply_[9] != IPPROTO_ICMP) return false;
        }
        if (size < icmp_at + kIcmpHeaderBytes) return false;
        const uint8_t* icmp = reply_ + icmp_at;
        if (icmp[0] != ICMP_ECHOREPLY || icmp[1] != 0) return false;
        // The kernel delivers to a ping socket only the replies carrying its identifier.
        if (raw_ && ReadBigEndian16(icmp + 4) != identifier_) return false;
        return ReadBigEndian16(icmp + 6) == sequence;
    }

    int fd_;
    bool raw_;
    uint16_t identifier_;
    uint16_t sequence_ = 0;
    int wake_ = -1;
    uint8_t request_[kRequestBytes];
    uint8_t reply_[kReplyBufferBytes];
};

bool SetTimeToLive(int fd) {
    const int ttl = IcmpEcho::kTimeToLive;
    return setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl) == 0;
}

std::string OpenError(int ping_errno, int raw_errno) {
    std::string text = "cannot open an ICMP echo socket: unprivileged ping sockets are not ";
    text += "allowed for this user (" + std::string(std::strerror(ping_errno));
    text += "; see sysctl net.ipv4.ping_group_range), and a raw socket needs root or the ";
    text += "CAP_NET_RAW capability (" + std::string(std::strerror(raw_errno)) + ")";
    return text;
}

}  // namespace

std::unique_ptr<IcmpEcho> IcmpEcho::Open(std::string* error) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        if (SetTimeToLive(fd)) return std::make_unique<SocketIcmpEcho>(fd, false, 0);
        close(fd);
    }
    const int ping_errno = errno;
    fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        const uint16_t identifier = NextIdentifier();
        if (SetTimeToLive(fd) && InstallRawFilters(fd, identifier)) {
            return std::make_unique<SocketIcmpEcho>(fd, true, identifier);
        }
        const int setup_errno = errno;
        close(fd);
        if (error)
            *error =
                std::string("cannot set up the raw ICMP socket: ") + std::strerror(setup_errno);
        return nullptr;
    }
    if (error) *error = OpenError(ping_errno, errno);
    return nullptr;
}

}  // namespace hsweep::net
