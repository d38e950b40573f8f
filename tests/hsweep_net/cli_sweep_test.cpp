// End to end: build/bin/hsweep-cli sweeps the test's own namespaces, and the cells it prints
// are checked against what the kernel knows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "cli_json.h"
#include "loopback_ports.h"
#include "peer_frame_watch.h"

namespace hsweep::net::testing {
namespace {

// An IPv4 packet carrying an echo request to `to`.
std::function<bool(const unsigned char*, size_t)> EchoRequestTo(uint32_t to) {
    return [to](const unsigned char* packet, size_t n) {
        if (n < 28) return false;
        const size_t header = size_t{packet[0] & 0x0Fu} * 4;
        return packet[9] == IPPROTO_ICMP && BigEndian32(packet + 16) == to && n > header &&
               packet[header] == 8;
    };
}

class CliSweepTest : public CliTest {
  protected:
    // Runs the scanner with --json; its rows by address.
    std::map<std::string, Row> Sweep(std::vector<std::string> args, int status = 0,
                                     const std::string& input = "") {
        args.insert(args.begin(), "--json");
        std::string json;
        EXPECT_EQ(status, RunProgram(Command(args), &json, input));
        output_ = json;
        return ParseRows(json);
    }

    // Name lookups of the scanner: its own hosts file, and a resolver on the namespace's
    // loopback where nothing answers, so nothing is asked outside.
    void KeepNamesInside() {
        ASSERT_TRUE(network().WriteScannerEtc("hosts",
                                              "127.0.0.1 localhost\n"
                                              "10.201.0.2 peer.test\n"
                                              "10.201.0.3 peer2.test\n"));
        ASSERT_TRUE(network().WriteScannerEtc(
            "resolv.conf", "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n"));
        ASSERT_TRUE(network().WriteScannerEtc("nsswitch.conf", "hosts: files dns\n"));
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = config_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    std::string output_;
};

TEST_F(CliSweepTest, LiveHostsDeadHostsAndTheirCells) {
    const std::string peer_mac = network().PeerMac();
    const std::string own_mac = network().ScannerMac();
    auto rows = Sweep({"10.201.0.0", "10.201.0.15", "--threads", "8", "--timeout", "300"});
    ASSERT_EQ(15u, rows.size()) << "10.201.0.1 to .15; .0 is never pinged";
    const struct {
        const char* ip;
        const char* alive;
        const char* mac;
    } expected[] = {
        {"10.201.0.1", "true", own_mac.c_str()},  {"10.201.0.2", "true", peer_mac.c_str()},
        {"10.201.0.3", "true", peer_mac.c_str()}, {"10.201.0.4", "false", "N/S"},
        {"10.201.0.9", "false", "N/S"},           {"10.201.0.15", "false", "N/S"},
    };
    for (const auto& e : expected) {
        const Row& row = rows[e.ip];
        EXPECT_EQ(e.alive, row.at("alive")) << e.ip;
        EXPECT_EQ(e.mac, row.at("mac_address")) << e.ip;
        const char* filler = row.at("alive") == "true" ? "N/A" : "N/S";
        EXPECT_EQ(filler, row.at("workgroup_name")) << e.ip;
        EXPECT_EQ(filler, row.at("user")) << e.ip;
        EXPECT_EQ(filler, row.at("host_name")) << e.ip << " (no name server is reachable)";
    }
    int alive = 0;
    for (const auto& [ip, row] : rows) alive += row.at("alive") == "true";
    EXPECT_EQ(3, alive);
}

// Every loopback address answers; loopback has no hardware address. More than ten rows that
// all answer make the first scan of the process repeat once, with the same result.
TEST_F(CliSweepTest, LoopbackRangeAllAlive) {
    auto rows = Sweep({"127.0.2.250", "127.0.3.15", "--threads", "8", "--timeout", "1000"});
    ASSERT_EQ(20u, rows.size()) << "127.0.2.250 to .254 and 127.0.3.1 to .15; .255 and .0 "
                                   "are never pinged";
    for (const auto& [ip, row] : rows) {
        EXPECT_EQ("true", row.at("alive")) << ip;
        EXPECT_EQ("N/A", row.at("mac_address")) << ip;
        EXPECT_EQ("N/A", row.at("host_name")) << ip << " (not in the hosts file)";
    }
    EXPECT_EQ(1u, rows.count("127.0.2.254"));
    EXPECT_EQ(1u, rows.count("127.0.3.1"));
}

// A host that answers the ping but is not on the link gets no ARP answer: "N/A".
TEST_F(CliSweepTest, LiveHostWithoutArpAnswerShowsNotAvailable) {
    auto rows = Sweep({"10.203.0.7", "--timeout", "1000"});
    ASSERT_EQ(1u, rows.count("10.203.0.7"));
    EXPECT_EQ("true", rows["10.203.0.7"].at("alive"));
    EXPECT_EQ("N/A", rows["10.203.0.7"].at("mac_address"));
}

// Open, closed and silent ports on the scanner namespace's loopback. The "Port" cell lists the
// open ones as typed, in list order, joined by commas.
TEST_F(CliSweepTest, PortCellListsOpenPortsAsTyped) {
    LoopbackPort sockets;
    int open_a, open_b, closed, silent;
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        open_a = sockets.Open();
        open_b = sockets.Open();
        closed = sockets.Closed();
        silent = sockets.Silent();
    }
    const std::string a = std::to_string(open_a), b = std::to_string(open_b);
    const std::string ports = "0" + a + ", " + std::to_string(closed) + "; " +
                              std::to_string(silent) + " " + b + ", " +
                              std::to_string(open_a + 65536);
    auto rows = Sweep({"127.0.0.1", "--only-ip", "--ports", ports, "--port-timeout", "200"});
    ASSERT_EQ(1u, rows.count("127.0.0.1"));
    EXPECT_EQ("0" + a + "," + b + "," + std::to_string(open_a + 65536),
              rows["127.0.0.1"].at("port"))
        << "ports: " << ports;
}

// SIGTERM (as `timeout` sends it) stops the scan like Ctrl+C: what was found is printed.
TEST_F(CliSweepTest, SigtermPrintsWhatWasFound) {
    LoopbackPort sockets;
    uint16_t first, second;
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        first = sockets.Open();
        second = sockets.Open();  // AwaitConnection watches this one
    }
    // Probes of a whole second each, one after the other: once the second open port is
    // probed, the first has been reported; a thousand more probes would follow.
    RunningProgram scanner =
        StartProgram(Command({"--json", "127.0.0.1", "--only-ip", "--ports",
                              std::to_string(first) + ", " + std::to_string(second) + ", 1-1000",
                              "--port-timeout", "1000"}));
    ASSERT_GT(scanner.pid, 0);
    const bool probed = sockets.AwaitConnection(60000);
    if (probed) kill(scanner.pid, SIGTERM);
    std::string json;
    const int status = FinishProgram(scanner, &json);
    ASSERT_TRUE(probed) << "the port phase never reached the open ports";
    EXPECT_EQ(status, 0) << json;
    EXPECT_NE(json.find("\"stopped\":true"), std::string::npos) << json;
    auto rows = ParseRows(json);
    ASSERT_EQ(1u, rows.count("127.0.0.1")) << json;
    EXPECT_EQ("true", rows["127.0.0.1"].at("alive"));
    EXPECT_EQ(rows["127.0.0.1"].at("port").rfind(std::to_string(first), 0), 0u) << json;
}

// Ctrl+C while every worker waits for a silent host's reply: the waits end at once instead of
// lasting their minute.
TEST_F(CliSweepTest, InterruptEndsAWaitingPingAtOnce) {
    PeerFrameWatch watch(network().peer(), ETH_P_IP);
    ASSERT_TRUE(watch.ok());
    RunningProgram scanner = StartProgram(
        Command({"--json", "10.202.0.5", "10.202.0.6", "--only-ip", "--timeout", "60000"}));
    ASSERT_GT(scanner.pid, 0);
    const bool waiting = watch.Await(EchoRequestTo(kSilentAddress), 30000);
    const auto interrupted = std::chrono::steady_clock::now();
    kill(scanner.pid, SIGINT);
    std::string json;
    const int status = FinishProgram(scanner, &json);
    const auto took = std::chrono::steady_clock::now() - interrupted;
    ASSERT_TRUE(waiting) << "no echo request went out";
    EXPECT_LT(took, std::chrono::seconds(30)) << "the scanner waited for the time-out";
    EXPECT_EQ(status, 1) << json;
    EXPECT_NE(json.find("\"stopped\":true"), std::string::npos) << json;
}

// A name with control bytes in the hosts file reaches the terminal and the CSV as visible marks.
TEST_F(CliSweepTest, HostNamesReachTheOutputWithoutControlBytes) {
    KeepNamesInside();
    ASSERT_TRUE(network().WriteScannerEtc("hosts", "10.201.0.2 evil\x1b[2J\x07name\n"));
    for (const char* format : {"--csv", "--no-only-ip"}) {
        std::string output;
        EXPECT_EQ(0, RunProgram(Command({format, "10.201.0.2", "--timeout", "1000"}), &output));
        EXPECT_NE(output.find("evil\u241b[2J\u2407name"), std::string::npos) << output;
        EXPECT_EQ(output.find('\x1b'), std::string::npos) << format;
        EXPECT_EQ(output.find('\x07'), std::string::npos) << format;
    }
}

// A custom list whose more than ten hosts all answer is swept again by the first-scan repeat,
// and keeps its rows.
TEST_F(CliSweepTest, CustomListOfLiveHostsKeepsItsRows) {
    std::string list = "[IP List]\nCount=12\n";
    for (int i = 1; i <= 12; ++i)
        list += std::to_string(i) + "=127.0.0." + std::to_string(i) + "\n";
    const std::string lst = Write("live.lst", list);
    const std::string saved = config_ + "/saved.lst";
    auto rows = Sweep({"--list", lst, "--only-ip", "--save-list", saved});
    EXPECT_EQ(rows.size(), 12u) << output_;
    for (const auto& [ip, row] : rows) EXPECT_EQ("true", row.at("alive")) << ip;
    std::ifstream file(saved);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Count=12"), std::string::npos) << text.str();
}

// Several targets of every form, names resolved from the namespace's own hosts file.
TEST_F(CliSweepTest, TargetsOfEveryFormMakeOneList) {
    KeepNamesInside();
    auto rows = Sweep({"peer.test", "10.201.0.3/32", "10.201.0.5-4", "nowhere.test", "--only-ip",
                       "--timeout", "300"});
    EXPECT_EQ(rows.size(), 4u) << output_;
    const struct {
        const char* ip;
        const char* alive;
    } expected[] = {{"10.201.0.2", "true"},
                    {"10.201.0.3", "true"},
                    {"10.201.0.4", "false"},
                    {"10.201.0.5", "false"}};
    for (const auto& e : expected) EXPECT_EQ(e.alive, rows[e.ip]["alive"]) << e.ip;
    EXPECT_NE(output_.find("\"list\":null"), std::string::npos);

    Sweep({"nowhere.test"}, 2);  // nothing left to sweep
}

TEST_F(CliSweepTest, AddressesFromStandardInput) {
    auto rows = Sweep({"-f", "-", "--only-ip", "--timeout", "300"}, 0,
                      "# the lab\n10.201.0.2\n\n10.202.0.5   # silent\n\t\n");
    EXPECT_EQ(rows.size(), 2u) << output_;
    EXPECT_EQ("true", rows["10.201.0.2"]["alive"]);
    EXPECT_EQ("false", rows["10.202.0.5"]["alive"]);
}

TEST_F(CliSweepTest, ExitStatusTellsWhetherAnyHostAnswered) {
    EXPECT_EQ(1, RunProgram(Command({"10.202.0.5", "10.202.0.6", "--timeout", "200"})));
    std::string alive;
    EXPECT_EQ(0, RunProgram(Command({"10.201.0.1-4", "--alive", "--only-ip", "--timeout", "300"}),
                            &alive));
    EXPECT_EQ(alive, "10.201.0.1\n10.201.0.2\n10.201.0.3\n") << "addresses alone, one per line";
}

// --no-only-ip, --no-hide-dead and --no-ports override what "options.ini" turned on; --alive
// leaves the file as it was.
TEST_F(CliSweepTest, OverridesOfTheStoredSettings) {
    LoopbackPort sockets;
    uint16_t open;
    {
        HSWEEP_ENTER_NETNS(network().scanner());
        open = sockets.Open();
    }
    const std::string stored =
        "[Options]\nOnly Scan IP=1\nHide Dead Host=1\nScan Port=1\nPort=" + std::to_string(open) +
        "\n";
    const std::string config = Write("options.ini", stored);
    auto rows = Sweep({"--config", config, "127.0.0.1/32", "10.202.0.5", "--timeout", "300"});
    ASSERT_EQ(rows.size(), 1u) << output_;
    EXPECT_EQ("", rows["127.0.0.1"]["workgroup_name"]);
    EXPECT_EQ(std::to_string(open), rows["127.0.0.1"]["port"]);

    rows = Sweep({"--config", config, "127.0.0.1/32", "10.202.0.5", "--timeout", "300",
                  "--no-only-ip", "--no-hide-dead", "--no-ports", "--alive"});
    EXPECT_EQ(rows.size(), 1u) << "--alive prints only the host that answered: " << output_;
    EXPECT_NE(output_.find("\"count\":1,\"alive\":1"), std::string::npos) << output_;
    EXPECT_EQ("N/A", rows["127.0.0.1"]["workgroup_name"]);
    EXPECT_EQ("", rows["127.0.0.1"]["port"]);

    rows = Sweep({"--config", config, "127.0.0.1/32", "10.202.0.5", "--timeout", "300",
                  "--no-hide-dead", "--only-ip"});
    EXPECT_EQ(rows.size(), 2u) << output_;
    EXPECT_EQ("false", rows["10.202.0.5"]["alive"]);
    std::ifstream file(config);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), stored);
}

// The vendor of the peer's MAC address, from a registry file of the test's own.
TEST_F(CliSweepTest, VendorFromTheOuiRegistry) {
    const std::string mac = network().PeerMac();
    ASSERT_EQ(mac.size(), 17u);
    std::string prefix;
    for (size_t i : {0, 1, 3, 4, 6, 7}) prefix += static_cast<char>(std::toupper(mac[i]));
    const std::string oui = Write("oui.csv",
                                  "Registry,Assignment,Organization Name,Organization Address\n"
                                  "MA-L," +
                                      prefix + ",\"Peer Test Maker, Ltd.\",Lab\n");
    auto rows = Sweep({"10.201.0.2", "10.201.0.9", "--oui", oui, "--timeout", "300"});
    EXPECT_EQ("Peer Test Maker, Ltd.", rows["10.201.0.2"]["vendor"]) << output_;
    EXPECT_EQ("", rows["10.201.0.9"]["vendor"]);
}

}  // namespace
}  // namespace hsweep::net::testing
