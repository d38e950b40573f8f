// ICMP echo through both kinds of socket, with real packets on loopback and across a veth pair.
#include "net/icmp_echo.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "namespace_fixture.h"

namespace hsweep::net::testing {
namespace {

using Clock = std::chrono::steady_clock;

int64_t MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Which kind of socket the scanner namespace allows: ping_group_range decides it per namespace.
struct SocketKind {
    const char* name;
    const char* ping_group_range;
    bool expect_raw;
};

const SocketKind kSocketKinds[] = {
    {"PingSocket", "0 2147483647", false},
    {"RawSocket", "1 0", true},
};

class IcmpEchoTest : public NamespaceTest, public ::testing::WithParamInterface<SocketKind> {
  protected:
    void SetUp() override {
        NamespaceTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(0, RunProgram({"ip", "netns", "exec", network().scanner(), "sysctl", "-q", "-w",
                                 std::string("net.ipv4.ping_group_range=") +
                                     GetParam().ping_group_range}));
    }
};

TEST_P(IcmpEchoTest, LiveHostsAnswerAndSilentOnesTimeOut) {
    HSWEEP_ENTER_NETNS(network().scanner());
    std::string error;
    auto echo = IcmpEcho::Open(&error);
    ASSERT_NE(nullptr, echo) << error;
    EXPECT_EQ(GetParam().expect_raw, echo->IsRaw());

    constexpr int kTimeoutMs = 250;
    const struct {
        uint32_t addr;
        bool alive;
    } cases[] = {
        {Ipv4(127, 0, 0, 1), true}, {Ipv4(127, 3, 2, 1), true}, {kScannerAddress, true},
        {kPeerAddress, true},       {kPeerSecondAddress, true}, {kNoArpAddress, false},
        {kSilentAddress, false},    {kRoutedLiveAddress, true}, {Ipv4(127, 0, 0, 1), true},
    };
    for (const auto& c : cases) {
        const auto start = Clock::now();
        EXPECT_EQ(c.alive, echo->Ping(c.addr, kTimeoutMs)) << std::hex << c.addr;
        const int64_t elapsed = MillisecondsSince(start);
        if (c.alive) {
            EXPECT_LT(elapsed, kTimeoutMs) << "a reply ends the wait at once";
        } else {
            EXPECT_GE(elapsed, kTimeoutMs - 5);
            EXPECT_LT(elapsed, kTimeoutMs + 500) << "the wait is bounded by the time-out";
        }
    }
}

// The peer watches the wire with a raw socket of its own and checks what the request carries.
TEST_P(IcmpEchoTest, RequestCarries56DataBytesAndTimeToLive64) {
    int watcher;
    {
        HSWEEP_ENTER_NETNS(network().peer());
        watcher = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        ASSERT_GE(watcher, 0);
    }
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        std::string error;
        auto echo = IcmpEcho::Open(&error);
        ASSERT_NE(nullptr, echo) << error;
        ASSERT_TRUE(echo->Ping(kPeerAddress, 1000));
    }
    bool seen = false;
    uint8_t packet[1500];
    pollfd watch{watcher, POLLIN, 0};
    while (!seen && poll(&watch, 1, 1000) > 0) {
        const ssize_t got = recv(watcher, packet, sizeof packet, 0);
        ASSERT_GT(got, 20);
        const size_t header = size_t{packet[0] & 0x0Fu} * 4;
        if (packet[header] != 8) continue;  // not an echo request
        seen = true;
        EXPECT_EQ(64, packet[8]) << "time-to-live";
        EXPECT_EQ(8u + 56u, static_cast<size_t>(got) - header) << "ICMP header and data bytes";
    }
    close(watcher);
    EXPECT_TRUE(seen) << "the peer saw no echo request";
}

INSTANTIATE_TEST_SUITE_P(Kinds, IcmpEchoTest, ::testing::ValuesIn(kSocketKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class IcmpEchoOpenTest : public NamespaceTest {};

// Without root and outside ping_group_range neither socket opens; the text tells what to fix.
TEST_F(IcmpEchoOpenTest, FailsWithClearTextWithoutPermission) {
    int result[2];
    ASSERT_EQ(0, pipe(result));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ScopedNetns netns(network().scanner());
        std::string error = "not run";
        if (netns.ok() && setresgid(65534, 65534, 65534) == 0 &&
            setresuid(65534, 65534, 65534) == 0) {
            error.clear();
            if (IcmpEcho::Open(&error)) error = "opened";
        }
        (void)!write(result[1], error.data(), error.size());
        _exit(0);
    }
    close(result[1]);
    std::string error;
    char chunk[512];
    ssize_t got;
    while ((got = read(result[0], chunk, sizeof chunk)) > 0) error.append(chunk, size_t(got));
    close(result[0]);
    waitpid(child, nullptr, 0);
    EXPECT_NE(std::string::npos, error.find("ping_group_range")) << error;
    EXPECT_NE(std::string::npos, error.find("CAP_NET_RAW")) << error;
}

// Raw sockets see every reply in the system. Each worker must still count only the reply to
// its own request: a silent host stays dead while the others' replies stream past, and so does
// a late reply to the worker's own earlier request.
TEST_F(IcmpEchoOpenTest, ConcurrentRawWorkersCountOnlyTheirOwnReplies) {
    HSWEEP_ENTER_NETNS(network().scanner());
    constexpr int kWorkers = 8;
    constexpr int kRounds = 6;
    std::vector<int> wrong(kWorkers, 0);
    std::vector<std::string> errors(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            auto echo = IcmpEcho::Open(&errors[w]);
            if (!echo) return;
            if (!echo->IsRaw()) errors[w] = "expected a raw socket in a fresh namespace";
            const uint32_t live = w % 2 ? kPeerAddress : Ipv4(127, 0, 0, uint8_t(w + 1));
            for (int round = 0; round < kRounds; ++round) {
                echo->Ping(live, 0);  // its reply comes late, during the next wait
                if (echo->Ping(kSilentAddress + w, 60)) ++wrong[w];
                if (echo->Ping(kNoArpAddress + w, 20)) ++wrong[w];
                if (!echo->Ping(live, 1000)) ++wrong[w];
            }
        });
    }
    for (auto& t : workers) t.join();
    for (int w = 0; w < kWorkers; ++w) {
        EXPECT_EQ("", errors[w]);
        EXPECT_EQ(0, wrong[w]) << "worker " << w;
    }
}

// One facility shared by many workers, as a sweep uses it: every caller gets the answer to
// its own request, while the others' replies and late replies go past.
TEST_P(IcmpEchoTest, SharedByConcurrentWorkersEachGetsItsOwnAnswer) {
    HSWEEP_ENTER_NETNS(network().scanner());
    std::string error;
    auto echo = IcmpEcho::Open(&error);
    ASSERT_NE(nullptr, echo) << error;
    constexpr int kWorkers = 16;
    constexpr int kRounds = 5;
    std::vector<int> wrong(kWorkers, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            const uint32_t live = w % 2 ? kPeerAddress : Ipv4(127, 0, 1, uint8_t(w + 1));
            for (int round = 0; round < kRounds; ++round) {
                echo->Ping(live, 0);  // its reply comes late, during the next wait
                if (echo->Ping(kSilentAddress + w, 60)) ++wrong[w];
                if (!echo->Ping(live, 2000)) ++wrong[w];
                if (!echo->Ping(live, 2000)) ++wrong[w];  // the same address again
            }
        });
    }
    for (auto& t : workers) t.join();
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(0, wrong[w]) << "worker " << w;
}

// A stop (the descriptor given to WakeOn turning readable) ends every wait at once, and later
// requests return at once.
TEST_P(IcmpEchoTest, StopEndsEveryWaitAtOnce) {
    HSWEEP_ENTER_NETNS(network().scanner());
    std::string error;
    auto echo = IcmpEcho::Open(&error);
    ASSERT_NE(nullptr, echo) << error;
    int stop[2];
    ASSERT_EQ(0, pipe(stop));
    echo->WakeOn(stop[0]);
    ASSERT_TRUE(echo->Ping(Ipv4(127, 0, 0, 1), 2000));
    constexpr int kWaiters = 8;
    std::vector<std::thread> waiters;
    std::vector<int64_t> waited(kWaiters, -1);
    const auto start = Clock::now();
    for (int w = 0; w < kWaiters; ++w) {
        waiters.emplace_back([&, w] {
            EXPECT_FALSE(echo->Ping(kSilentAddress + w, 60000));
            waited[w] = MillisecondsSince(start);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(1, write(stop[1], "x", 1));
    for (auto& t : waiters) t.join();
    for (int w = 0; w < kWaiters; ++w) EXPECT_LT(waited[w], 30000) << "waiter " << w;
    const auto after = Clock::now();
    EXPECT_FALSE(echo->Ping(Ipv4(127, 0, 0, 1), 60000));
    EXPECT_LT(MillisecondsSince(after), 30000);
    echo.reset();
    close(stop[0]);
    close(stop[1]);
}

}  // namespace
}  // namespace hsweep::net::testing
