// Open, closed and silent TCP ports on loopback.
#include "net/tcp_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>

#include "loopback_ports.h"

namespace hsweep::net {
namespace {

using testing::kLoopback;
using testing::LoopbackPort;

using Clock = std::chrono::steady_clock;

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
