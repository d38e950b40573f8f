// End to end: ARP discovery of build/bin/hsweep-cli in the test's own namespaces, where the
// peer answers ARP but ignores every echo request (a host behind a firewall that drops ping).
#include <gtest/gtest.h>

#include <linux/if_ether.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "cli_json.h"
#include "peer_frame_watch.h"

namespace hsweep::net::testing {
namespace {

// Asked by no other test of the suite: the kernel repeats its own ARP requests for a while.
constexpr uint32_t kSilentLocalAddress = Ipv4(10, 201, 0, 20);

// An ARP request asking for `target`.
bool AsksFor(uint32_t target, const unsigned char* packet, size_t n) {
    return n >= 28 && packet[6] == 0 && packet[7] == 1 && BigEndian32(packet + 24) == target;
}

class CliArpTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(InNamespace(network().peer(),
                                {"sysctl", "-q", "-w", "net.ipv4.icmp_echo_ignore_all=1"}));
    }

    static bool InNamespace(const std::string& netns, const std::vector<std::string>& command) {
        std::vector<std::string> argv{"ip", "netns", "exec", netns};
        argv.insert(argv.end(), command.begin(), command.end());
        return RunProgram(argv) == 0;
    }

    // Standard output and standard error of the command together.
    static std::vector<std::string> BothStreams(const std::vector<std::string>& command) {
        std::vector<std::string> argv{"sh", "-c", "exec \"$@\" 2>&1", "sh"};
        argv.insert(argv.end(), command.begin(), command.end());
        return argv;
    }

    // Runs the scanner with --json; its rows by address, the whole output in output_.
    std::map<std::string, Row> Sweep(std::vector<std::string> args, int status) {
        args.insert(args.begin(), "--json");
        EXPECT_EQ(status, RunProgram(BothStreams(Command(args)), &output_)) << output_;
        return ParseRows(output_);
    }

    static size_t Occurrences(const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }

    std::string output_;
};

// The peer drops ping: without ARP discovery it is dead, with it alive, found by ARP, with its
// own MAC address. A silent neighbour is dead both ways, within the time-out; an address
// behind the gateway is pinged only, and that is said once.
TEST_F(CliArpTest, FindsTheHostThatDropsPing) {
    const std::string peerMac = network().PeerMac();
    ASSERT_FALSE(peerMac.empty());
    struct Case {
        bool arp;
        int status;
        const char* peerAlive;
        const char* peerMark;
    };
    for (const Case& c : {Case{false, 1, "false", "dead"}, Case{true, 0, "true", "alive-arp"}}) {
        SCOPED_TRACE(c.arp ? "--arp" : "without --arp");
        std::vector<std::string> args{"10.201.0.2", "10.201.0.9", "10.202.0.5",
                                      "--only-ip",  "--timeout",  "1500"};
        if (c.arp) args.push_back("--arp");
        auto rows = Sweep(args, c.status);
        ASSERT_EQ(3u, rows.size()) << output_;
        EXPECT_EQ(c.peerAlive, rows["10.201.0.2"].at("alive"));
        EXPECT_EQ(c.peerMark, rows["10.201.0.2"].at("mark"));
        EXPECT_EQ(c.arp ? peerMac : "", rows["10.201.0.2"].at("mac_address"));
        for (const char* silent : {"10.201.0.9", "10.202.0.5"}) {
            EXPECT_EQ("false", rows[silent].at("alive")) << silent;
            EXPECT_EQ("dead", rows[silent].at("mark")) << silent;
        }
        EXPECT_NE(output_.find("\"stopped\":false"), std::string::npos) << output_;
        const std::string note = "1 address is not on a directly connected subnet";
        EXPECT_EQ(c.arp ? 1u : 0u, Occurrences(output_, note)) << output_;
    }
}

// A range on the segment: the peer's two addresses are found by ARP, the scanner's own by
// ping, and the CSV says which.
TEST_F(CliArpTest, CsvMarksHostsFoundByArpAlone) {
    std::string csv;
    ASSERT_EQ(0, RunProgram(Command({"--csv", "--alive", "10.201.0.1-6", "--only-ip", "--arp",
                                     "--timeout", "1500"}),
                            &csv));
    const std::string mac = network().PeerMac();
    EXPECT_NE(csv.find("10.201.0.1,1,,,,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",alive\n"), std::string::npos) << csv;
    for (const char* peer : {"10.201.0.2", "10.201.0.3"}) {
        EXPECT_NE(csv.find(std::string(peer) + ",1,,,," + mac + ",,"), std::string::npos) << csv;
    }
    EXPECT_EQ(2u, Occurrences(csv, ",alive-arp\n")) << csv;
    EXPECT_EQ(4u, Occurrences(csv, "\n")) << csv;  // header and three rows
}

// Every address of the range is on the segment, the scanner's own included: nothing is said
// about addresses that could not be asked.
TEST_F(CliArpTest, NoNoteWhenEveryAddressIsOnTheSegment) {
    std::string output;
    RunProgram(
        BothStreams(Command({"--csv", "10.201.0.1-3", "--only-ip", "--arp", "--timeout", "1500"})),
        &output);
    EXPECT_EQ(output.find("directly connected"), std::string::npos) << output;
    EXPECT_EQ(2u, Occurrences(output, ",alive-arp\n")) << output;
}

// Without CAP_NET_RAW (root with the capability taken away, pinging through the ping socket)
// the user is told what is missing, and the ping sweep goes on.
TEST_F(CliArpTest, WithoutTheCapabilityItSaysSoAndPings) {
    ASSERT_TRUE(InNamespace(network().scanner(),
                            {"sysctl", "-q", "-w", "net.ipv4.ping_group_range=0 2147483647"}));
    const auto command =
        Command({"--json", "10.201.0.1", "10.201.0.2", "--only-ip", "--arp", "--timeout", "1500"},
                {"setpriv", "--bounding-set", "-net_raw", "--inh-caps", "-net_raw"});
    std::string output;
    EXPECT_EQ(0, RunProgram(BothStreams(command), &output)) << output;
    InNamespace(network().scanner(), {"sysctl", "-q", "-w", "net.ipv4.ping_group_range=1 0"});
    EXPECT_NE(output.find("warning: ARP discovery needs the capability cap_net_raw (or running "
                          "as root)"),
              std::string::npos)
        << output;
    auto rows = ParseRows(output);
    ASSERT_EQ(2u, rows.size()) << output;
    EXPECT_EQ("alive", rows["10.201.0.1"].at("mark"));
    EXPECT_EQ("dead", rows["10.201.0.2"].at("mark"));
}

// Ctrl+C while the workers wait for ARP answers from silent neighbours: the waits end at once
// instead of lasting their minute.
TEST_F(CliArpTest, InterruptEndsArpDiscoveryAtOnce) {
    PeerFrameWatch watch(network().peer(), ETH_P_ARP);
    ASSERT_TRUE(watch.ok());
    RunningProgram scanner = StartProgram(Command(
        {"--json", "10.201.0.20", "10.201.0.21", "--only-ip", "--arp", "--timeout", "60000"}));
    ASSERT_GT(scanner.pid, 0);
    // Both addresses asked, so both are rows of the sweep when it is interrupted (a range
    // gets its rows as the workers take its addresses).
    bool asked_first = false, asked_second = false;
    const bool asked = watch.Await(
        [&](const unsigned char* packet, size_t n) {
            asked_first = asked_first || AsksFor(kSilentLocalAddress, packet, n);
            asked_second = asked_second || AsksFor(kSilentLocalAddress + 1, packet, n);
            return asked_first && asked_second;
        },
        30000);
    const auto interrupted = std::chrono::steady_clock::now();
    kill(scanner.pid, SIGINT);
    std::string json;
    const int status = FinishProgram(scanner, &json);
    const auto took = std::chrono::steady_clock::now() - interrupted;
    ASSERT_TRUE(asked) << "no ARP request went out";
    EXPECT_LT(took, std::chrono::seconds(30)) << "the scanner waited for the time-out";
    EXPECT_EQ(status, 1) << json;
    EXPECT_NE(json.find("\"stopped\":true"), std::string::npos) << json;
    auto rows = ParseRows(json);
    for (const char* silent : {"10.201.0.20", "10.201.0.21"}) {
        ASSERT_EQ(1u, rows.count(silent)) << json;
        EXPECT_EQ("not-scanned", rows[silent].at("mark")) << json;
    }
}

}  // namespace
}  // namespace hsweep::net::testing
