// Open, closed and silent TCP ports on loopback. The silent one is a listener whose accept
// queue is full: the kernel then drops further connection requests without an answer.
#include "net/tcp_probe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <vector>

namespace hsweep::net {
namespace {

constexpr uint32_t kLoopback = 0x7F000001;

using Clock = std::chrono::steady_clock;

// Sockets that make up one port situation on loopback; closed with the fixture.
class LoopbackPort {
  public:
    ~LoopbackPort() {
        for (int fd : fds_) close(fd);
    }

    // A listener: its port answers.
    uint16_t Open() { return Listen(SOMAXCONN); }

    // A port nothing listens on: the kernel refuses.
    uint16_t Closed() {
        const int fd = Track(socket(AF_INET, SOCK_STREAM, 0));
        const uint16_t port = Bind(fd);
        close(fd);
        fds_.pop_back();
        return port;
    }

    // A listener with a backlog of 0 and one unaccepted connection: the next requests are
    // dropped and the connection never completes.
    uint16_t Silent() {
        const uint16_t port = Listen(0);
        const int listener = fds_.back();
        const int filler = Track(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in to = Address(port);
        EXPECT_EQ(0, connect(filler, reinterpret_cast<const sockaddr*>(&to), sizeof to));
        pollfd queued{listener, POLLIN, 0};
        EXPECT_EQ(1, poll(&queued, 1, 2000)) << "the filler connection is queued";
        return port;
    }

  private:
    static sockaddr_in Address(uint16_t port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(kLoopback);
        return a;
    }
    int Track(int fd) {
        EXPECT_GE(fd, 0);
        fds_.push_back(fd);
        return fd;
    }
    uint16_t Bind(int fd) {
        sockaddr_in a = Address(0);
        EXPECT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
        socklen_t size = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
        return ntohs(a.sin_port);
    }
    uint16_t Listen(int backlog) {
        const int fd = Track(socket(AF_INET, SOCK_STREAM, 0));
        const uint16_t port = Bind(fd);
        EXPECT_EQ(0, listen(fd, backlog));
        return port;
    }

    std::vector<int> fds_;
};

TEST(TcpProbeTest, OpenClosedAndSilentPortsOnLoopback) {
    LoopbackPort ports;
    constexpr int kTimeoutMs = 400;
    const struct {
        const char* what;
        uint16_t port;
        PortState expected;
        bool waits;  // only a silent port costs the whole time-out
    } cases[] = {
        {"open", ports.Open(), PortState::Open, false},
        {"closed", ports.Closed(), PortState::Closed, false},
        {"silent", ports.Silent(), PortState::NoAnswer, true},
    };
    for (const auto& c : cases) {
        const auto start = Clock::now();
        EXPECT_EQ(c.expected, ProbeTcpPort(kLoopback, c.port, kTimeoutMs)) << c.what;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        if (c.waits) {
            EXPECT_GE(elapsed, kTimeoutMs - 5) << c.what;
            EXPECT_LT(elapsed, kTimeoutMs + 500) << c.what;
        } else {
            EXPECT_LT(elapsed, kTimeoutMs / 2) << c.what;
        }
    }
}

size_t OpenDescriptorCount() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator{}));
}

// A scan makes thousands of probes; none may leave its socket behind, whatever the outcome.
TEST(TcpProbeTest, ProbesLeaveNoSocketOpen) {
    LoopbackPort ports;
    const uint16_t open = ports.Open();
    const uint16_t closed = ports.Closed();
    const uint16_t silent = ports.Silent();
    const size_t before = OpenDescriptorCount();
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(PortState::Open, ProbeTcpPort(kLoopback, open, 500));
        ASSERT_EQ(PortState::Closed, ProbeTcpPort(kLoopback, closed, 500));
        ASSERT_EQ(PortState::NoAnswer, ProbeTcpPort(kLoopback, silent, 1));
    }
    EXPECT_EQ(before, OpenDescriptorCount());
}

TEST(TcpProbeTest, ZeroTimeoutStillReportsWhatIsKnownAtOnce) {
    LoopbackPort ports;
    EXPECT_EQ(PortState::Closed, ProbeTcpPort(kLoopback, ports.Closed(), 0));
    EXPECT_EQ(PortState::NoAnswer, ProbeTcpPort(kLoopback, ports.Silent(), 0));
}

}  // namespace
}  // namespace hsweep::net
