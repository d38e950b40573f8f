// ICMP echo over one Linux socket per sweep: the unprivileged ping socket (SOCK_DGRAM,
// IPPROTO_ICMP) when net.ipv4.ping_group_range admits the caller, else a raw ICMP socket.
//
// The callers of Ping register their request (sequence number, address) in a table, send it
// and wait on a condition variable of their own. One of them at a time reads the socket for all:
// it takes every reply that arrives, wakes the caller whose request it answers, and when its
// own wait ends hands the reading on to another caller still waiting. A socket per worker would
// give each worker a queue that fills while the worker is elsewhere; here the one queue is
// drained as fast as replies arrive, and no thread of its own is needed (a sweep of a single
// address runs on one thread).
#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/icmp.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "net/icmp_echo.h"

namespace hsweep::net {
namespace {

constexpr size_t kIcmpHeaderBytes = 8;
constexpr size_t kRequestBytes = kIcmpHeaderBytes + IcmpEcho::kDataBytes;
// Room for the largest IP header (60 bytes) and a reply carrying our request's data; longer
// datagrams are truncated, which is harmless since only the headers are read.
constexpr size_t kReplyBufferBytes = 60 + kRequestBytes + 64;
// The one queue of a sweep holds the replies of up to a thousand requests in flight.
constexpr int kReceiveBufferBytes = 1 << 20;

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
// the other programs' traffic out of this socket's queue: ICMP_FILTER passes echo replies
// only, and the BPF program passes only those carrying our identifier.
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
        : fd_(fd), raw_(raw), identifier_(identifier) {}

    ~SocketIcmpEcho() override { close(fd_); }

    bool IsRaw() const override { return raw_; }
    void WakeOn(int descriptor) override {
        std::lock_guard lock(mutex_);
        wake_ = descriptor;
    }

    bool Ping(uint32_t addr_host_order, int timeout_ms) override {
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
        TWaiter waiter;
        waiter.Address = addr_host_order;
        uint16_t sequence;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return false;
            sequence = FreeSequenceLocked();
            waiting_.emplace(sequence, &waiter);
        }
        const bool sent = Send(addr_host_order, sequence);
        std::unique_lock lock(mutex_);
        while (sent && !waiter.Answered && !stopped_ && Clock::now() < deadline) {
            if (!reading_) {
                reading_ = true;
                waiter.Reads = true;
            }
            if (waiter.Reads) {
                lock.unlock();
                ReadReplies(waiter, deadline);
                lock.lock();
            } else {
                waiter.Done.wait_until(lock, deadline);
            }
        }
        if (waiter.Reads) PassReadingOnLocked(waiter);
        waiting_.erase(sequence);
        return waiter.Answered;
    }

  private:
    using Clock = std::chrono::steady_clock;

    struct TWaiter {
        uint32_t Address = 0;
        bool Answered = false;
        bool Reads = false;  // this caller reads the socket for all
        std::condition_variable Done;
    };

    // A sequence number no request in flight carries (at most a thousand are).
    uint16_t FreeSequenceLocked() {
        while (waiting_.count(++sequence_) != 0) {
        }
        return sequence_;
    }

    // The reading goes to a caller still waiting for its answer (none can come while nobody
    // reads), or to the next caller that comes.
    void PassReadingOnLocked(TWaiter& self) {
        self.Reads = false;
        for (auto& [sequence, waiter] : waiting_) {
            if (waiter != &self && !waiter->Answered) {
                waiter->Reads = true;
                waiter->Done.notify_one();
                return;
            }
        }
        reading_ = false;
    }

    bool Send(uint32_t addr, uint16_t sequence) const {
        uint8_t request[kRequestBytes] = {ICMP_ECHO};
        for (size_t i = kIcmpHeaderBytes; i < kRequestBytes; ++i) {
            request[i] = static_cast<uint8_t>(i);
        }
        // A ping socket puts its own identifier into the request; a raw one sends ours.
        request[4] = static_cast<uint8_t>(identifier_ >> 8);
        request[5] = static_cast<uint8_t>(identifier_);
        request[6] = static_cast<uint8_t>(sequence >> 8);
        request[7] = static_cast<uint8_t>(sequence);
        const uint16_t checksum = InternetChecksum(request, kRequestBytes);
        request[2] = static_cast<uint8_t>(checksum >> 8);
        request[3] = static_cast<uint8_t>(checksum);

        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(addr);
        ssize_t sent;
        do {
            sent =
                sendto(fd_, request, kRequestBytes, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        } while (sent < 0 && errno == EINTR);
        return sent == static_cast<ssize_t>(kRequestBytes);
    }

    // The reading caller: takes replies for all until its own answer comes, its time-out
    // passes, or the scan's wake-up says stop (which ends every wait).
    void ReadReplies(const TWaiter& self, Clock::time_point deadline) {
        int wake;
        {
            std::lock_guard lock(mutex_);
            wake = wake_;
        }
        uint8_t reply[kReplyBufferBytes];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
            if (left.count() <= 0) return;
            const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                                static_cast<long>(left.count() % 1'000'000'000)};
            pollfd watch[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
            if (ppoll(watch, 2, &wait, nullptr) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (watch[1].revents != 0) {
                Stop();
                return;
            }
            if (watch[0].revents != 0) {
                DrainReplies(reply);
                std::lock_guard lock(mutex_);
                if (self.Answered) return;
            }
        }
    }

    void Stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        for (auto& [sequence, waiter] : waiting_) waiter->Done.notify_one();
    }

    void DrainReplies(uint8_t* reply) {
        for (;;) {
            sockaddr_in from{};
            socklen_t from_size = sizeof from;
            const ssize_t got = recvfrom(fd_, reply, kReplyBufferBytes, MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &from_size);
            if (got < 0) {
                if (errno == EINTR) continue;
                // The queue is empty, or the read reported (and so cleared) an ICMP error for
                // some earlier datagram, which says nothing certain about any request.
                if (errno == EAGAIN || errno == EWOULDBLOCK) return;
                continue;
            }
            const auto sequence = SequenceOfReply(reply, static_cast<size_t>(got));
            if (!sequence) continue;
            std::lock_guard lock(mutex_);
            const auto found = waiting_.find(*sequence);
            // A late reply to a request whose caller has given up finds no waiter, or one whose
            // request went to another address.
            if (found == waiting_.end() || found->second->Address != ntohl(from.sin_addr.s_addr)) {
                continue;
            }
            found->second->Answered = true;
            found->second->Done.notify_one();
        }
    }

    // The sequence number of an echo reply to this instance; nullopt for anything else.
    std::optional<uint16_t> SequenceOfReply(const uint8_t* reply, size_t size) const {
        size_t icmp_at = 0;
        if (raw_) {
            if (size < 20) return std::nullopt;
            icmp_at = size_t{reply[0] & 0x0Fu} * 4;
            if (reply[9] != IPPROTO_ICMP) return std::nullopt;
        }
        if (size < icmp_at + kIcmpHeaderBytes) return std::nullopt;
        const uint8_t* icmp = reply + icmp_at;
        if (icmp[0] != ICMP_ECHOREPLY || icmp[1] != 0) return std::nullopt;
        // The kernel delivers to a ping socket only the replies carrying its identifier.
        if (raw_ && ReadBigEndian16(icmp + 4) != identifier_) return std::nullopt;
        return ReadBigEndian16(icmp + 6);
    }

    const int fd_;
    const bool raw_;
    const uint16_t identifier_;
    std::mutex mutex_;
    int wake_ = -1;
    std::unordered_map<uint16_t, TWaiter*> waiting_;  // requests in flight, by sequence
    uint16_t sequence_ = 0;
    bool reading_ = false;  // a caller reads the socket, or has been told to
    bool stopped_ = false;
};

bool SetUpSocket(int fd) {
    const int ttl = IcmpEcho::kTimeToLive;
    if (setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl) != 0) return false;
    // A smaller queue than asked for still works: the reading caller drains it.
    const int room = kReceiveBufferBytes;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof room) != 0) {
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    }
    return true;
}

std::string OpenError(int ping_errno, int raw_errno) {
    std::string text = "cannot open an ICMP echo socket: unprivileged ping sockets are not ";
    text += "allowed for this user (" + std::string(std::strerror(ping_errno));
    text += "; see sysctl net.ipv4.ping_group_range), and a raw socket needs root or the ";
    text += "CAP_NET_RAW capability (" + std::string(std::strerror(raw_errno)) + ")";
    return text;
}

std::unique_ptr<IcmpEcho> Make(int fd, bool raw, uint16_t identifier) {
    return std::make_unique<SocketIcmpEcho>(fd, raw, identifier);
}

}  // namespace

std::unique_ptr<IcmpEcho> IcmpEcho::Open(std::string* error) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        if (SetUpSocket(fd)) return Make(fd, false, 0);
        close(fd);
    }
    const int ping_errno = errno;
    fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        const uint16_t identifier = NextIdentifier();
        if (SetUpSocket(fd) && InstallRawFilters(fd, identifier)) {
            return Make(fd, true, identifier);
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
