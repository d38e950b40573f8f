// End to end: build/bin/hsweep-cli sweeps the test's own namespaces, and the cells it prints
// are checked against what the kernel knows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "loopback_ports.h"
#include "namespace_fixture.h"

namespace hsweep::net::testing {
namespace {

using Row = std::map<std::string, std::string>;  // JSON key -> value ("true"/"false" for alive)

// One value of a JSON object line, starting at text[at]: a string (escapes kept as written,
// which the texts compared here never need) or a bare word such as true.
std::string JsonValue(const std::string& text, size_t& at) {
    if (text[at] != '"') {
        const size_t end = text.find_first_of(",}", at);
        std::string word = text.substr(at, end - at);
        at = end;
        return word;
    }
    std::string value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') value += text[at++];
        value += text[at];
    }
    ++at;
    return value;
}

// The rows of the --json output (one object per line, as hsweep-cli writes them), by address.
std::map<std::string, Row> ParseRows(const std::string& json) {
    std::map<std::string, Row> rows;
    std::istringstream lines(json);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("{\"ip\":", 0) != 0) continue;
        Row row;
        size_t at = 1;
        while (at < line.size() && line[at] == '"') {
            const size_t colon = line.find("\":", at);
            if (colon == std::string::npos) break;
            const std::string key = line.substr(at + 1, colon - at - 1);
            at = colon + 2;
            row[key] = JsonValue(line, at);
            if (at < line.size() && line[at] == ',') ++at;
        }
        rows[row["ip"]] = row;
    }
    return rows;
}

class CliSweepTest : public NamespaceTest {
  protected:
    void SetUp() override {
        NamespaceTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(std::filesystem::exists(cli_)) << cli_;
        char pattern[] = "/tmp/hsweep-cli-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        config_ = pattern;
    }
    void TearDown() override {
        if (!config_.empty()) std::filesystem::remove_all(config_);
    }

    // Runs the scanner inside the scanner namespace with settings of its own.
    std::map<std::string, Row> Sweep(std::vector<std::string> args) {
        std::vector<std::string> argv{"env",
                                      "XDG_CONFIG_HOME=" + config_,
                                      "HOME=" + config_,
                                      "ip",
                                      "netns",
                                      "exec",
                                      network().scanner(),
                                      cli_,
                                      "--json"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::string json;
        EXPECT_EQ(0, RunProgram(argv, &json));
        return ParseRows(json);
    }

    const std::string cli_ = TALLY_BUILD_DIR "/bin/hsweep-cli";
    std::string config_;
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

}  // namespace
}  // namespace hsweep::net::testing
