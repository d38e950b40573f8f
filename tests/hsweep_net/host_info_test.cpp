// Hardware addresses and host names, looked up in a namespace pair the test makes.
#include "net/host_info.h"

#include <gtest/gtest.h>

#include <chrono>

#include "namespace_fixture.h"
#include "net/icmp_echo.h"

namespace hsweep::net::testing {
namespace {

using Clock = std::chrono::steady_clock;

int64_t MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class HostInfoTest : public NamespaceTest {};

std::string NeighbourEntry(const TestNetwork& network, const char* address) {
    std::string text;
    Ip({"-n", network.scanner(), "neigh", "show", address}, &text);
    return text;
}

// With an entry in the table (the host was just pinged) and without one (the table was flushed,
// so an ARP request must go out), the answer is the peer interface's own address.
TEST_F(HostInfoTest, MacAddressIsThePeerInterfaceAddress) {
    const std::string peer_mac = network().PeerMac();
    ASSERT_EQ(17u, peer_mac.size()) << peer_mac;
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        std::string error;
        auto echo = IcmpEcho::Open(&error);
        ASSERT_NE(nullptr, echo) << error;
        ASSERT_TRUE(echo->Ping(kPeerAddress, 1000));
        EXPECT_EQ(peer_mac, MacAddress(kPeerAddress, 1000)) << "entry made by the ping";
    }
    ASSERT_TRUE(Ip({"-n", network().scanner(), "neigh", "flush", "all"}));
    ASSERT_EQ(std::string::npos, NeighbourEntry(network(), "10.201.0.3").find(peer_mac));
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        const auto start = Clock::now();
        EXPECT_EQ(peer_mac, MacAddress(kPeerSecondAddress, 2000)) << "resolved by ARP";
        EXPECT_LT(MillisecondsSince(start), 1000) << "the answer ends the wait";
    }
    EXPECT_NE(std::string::npos, NeighbourEntry(network(), "10.201.0.3").find(peer_mac))
        << "the kernel's table holds what was reported";

    // A failure left in the table by an earlier attempt does not stop a new request.
    ASSERT_TRUE(Ip({"-n", network().scanner(), "neigh", "replace", "10.201.0.3", "dev",
                    kScannerInterface, "nud", "failed"}));
    ASSERT_NE(std::string::npos, NeighbourEntry(network(), "10.201.0.3").find("FAILED"));
    HSWEEP_ENTER_NETNS(network().scanner());
    EXPECT_EQ(peer_mac, MacAddress(kPeerSecondAddress, 2000)) << "asked again after a failure";
}

TEST_F(HostInfoTest, MacAddressIsEmptyWhenNoLinkAnswers) {
    HSWEEP_ENTER_NETNS(network().scanner());
    constexpr int kTimeoutMs = 300;
    const struct {
        const char* what;
        uint32_t addr;
        bool waits;  // only a host on the link that never answers costs the time-out
    } cases[] = {
        {"no ARP answer", kNoArpAddress, true},
        {"behind a gateway", kSilentAddress, false},
        {"live, behind a gateway", kRoutedLiveAddress, false},
        {"loopback", Ipv4(127, 0, 0, 1), false},
        {"no route at all", Ipv4(192, 0, 2, 77), false},
    };
    for (const auto& c : cases) {
        const auto start = Clock::now();
        EXPECT_EQ("", MacAddress(c.addr, kTimeoutMs)) << c.what;
        const int64_t elapsed = MillisecondsSince(start);
        if (c.waits) {
            EXPECT_GE(elapsed, kTimeoutMs - 5) << c.what;
            EXPECT_LT(elapsed, kTimeoutMs + 500) << c.what;
        } else {
            EXPECT_LT(elapsed, 200) << c.what;
        }
    }
}

TEST_F(HostInfoTest, OwnAddressGivesOwnInterfaceAddress) {
    const std::string own_mac = network().ScannerMac();
    ASSERT_EQ(17u, own_mac.size()) << own_mac;
    HSWEEP_ENTER_NETNS(network().scanner());
    EXPECT_EQ(own_mac, MacAddress(kScannerAddress, 300));
}

// Runs inside the scanner namespace, which has no route to any name server: only the hosts
// file can answer, and no query can leave.
TEST_F(HostInfoTest, ReverseLookupGivesTheNameOrNothing) {
    HSWEEP_ENTER_NETNS(network().scanner());
    EXPECT_EQ("localhost", ReverseLookup(Ipv4(127, 0, 0, 1)));
    EXPECT_EQ("", ReverseLookup(kSilentAddress));
}

TEST_F(HostInfoTest, ForwardLookupGivesTheAddressOrNothing) {
    HSWEEP_ENTER_NETNS(network().scanner());
    const struct {
        const char* name;
        std::optional<uint32_t> addr;
    } cases[] = {
        {"localhost", Ipv4(127, 0, 0, 1)},
        {"10.201.0.2", kPeerAddress},
        {"no-such-host.invalid", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.addr, ForwardLookup(c.name)) << c.name;
}

}  // namespace
}  // namespace hsweep::net::testing
