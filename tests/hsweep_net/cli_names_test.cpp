// Host names of the information phase end to end: build/bin/hsweep-cli sweeps loopback
// addresses of the test's scanner namespace, whose resolver settings and hosts file are the
// test's own, and whose one name server is the test's, on that namespace's loopback.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_fixture.h"
#include "test_name_server.h"

namespace hsweep::net::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kNameServer = Ipv4(127, 0, 0, 53);
// One address without a route: it keeps the first-scan repeat away (that rule repeats a
// first scan whose every row answered).
constexpr const char* kDeadAddress = "10.9.9.9";

// Live hosts 127.1.0.1 to 127.1.0.n (n up to 254).
std::string FirstHosts(int n) {
    return "127.1.0.1-" + std::to_string(n);
}
std::string HostAddress(int n) {
    return "127.1.0." + std::to_string(n);
}

int64_t MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// "Host Name" cell by address, from the --csv output (address, alive, then the five cells).
std::map<std::string, std::string> HostNames(const std::string& csv) {
    std::map<std::string, std::string> names;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
        if (fields.size() > 3) names[fields[0]] = fields[3];
    }
    return names;
}

class CliNamesTest : public CliTest {
  protected:
    // The scanner's name service: the hosts file, and the test's name server with the
    // resolver's options.
    void NameService(const std::string& hosts, const std::string& options) {
        ASSERT_TRUE(network().WriteScannerEtc("hosts", "127.0.0.1 localhost\n" + hosts));
        ASSERT_TRUE(network().WriteScannerEtc("resolv.conf",
                                              "nameserver 127.0.0.53\noptions " + options + "\n"));
        ASSERT_TRUE(network().WriteScannerEtc("nsswitch.conf", "hosts: files dns\n"));
    }

    // hsweep-cli --csv over `targets` and a dead address.
    std::vector<std::string> CsvCommand(const std::vector<std::string>& targets,
                                        int infoWorkers) const {
        std::vector<std::string> args{
            "--csv",     "--timeout", "1000", "--info-workers", std::to_string(infoWorkers),
            kDeadAddress};
        args.insert(args.end(), targets.begin(), targets.end());
        return Command(args);
    }

    // The host names of one sweep, by address.
    std::map<std::string, std::string> Sweep(int hosts, int infoWorkers) {
        std::string csv;
        EXPECT_EQ(0, RunProgram(CsvCommand({FirstHosts(hosts)}, infoWorkers), &csv));
        return HostNames(csv);
    }

    // The official name that the system resolver gives for the address inside the scanner
    // namespace, as the scanner showed names before it had a resolver of its own; "N/A"
    // when it gives none.
    std::string SystemName(const std::string& address) const {
        std::string line;
        RunProgram({"ip", "netns", "exec", network().scanner(), "getent", "hosts", address}, &line);
        std::istringstream words(line);
        std::string ip, name;
        words >> ip >> name;
        return name.empty() ? "N/A" : name;
    }
};

// Names from the hosts file and from the name server, and none: the cells are those of the
// system resolver, with many lookers and with one. That holds for names a name server may send
// outside host-name syntax too: both resolvers refuse an escape byte or a blank, and both take
// an underscore.
TEST_F(CliNamesTest, NamesAreTheSystemResolversWithManyLookersAndWithOne) {
    NameService("127.1.0.3 from-hosts-file.test alias.test\n", "timeout:5 attempts:1");
    struct TOddName {
        std::string sent, cell;
    };
    const std::map<int, TOddName> oddNames = {{6, {"esc\x1b[31m.test", "N/A"}},
                                              {7, {"with blank.test", "N/A"}},
                                              {9, {"under_score.test", "under_score.test"}}};
    TestNameServer server(network().scanner(), kNameServer, [&oddNames](uint32_t address) {
        const int host = static_cast<int>(address & 0xFF);
        if (const auto odd = oddNames.find(host); odd != oddNames.end())
            return TNameAnswer{TNameAnswer::Name, odd->second.sent, 20};
        if (host % 4 == 0) return TNameAnswer{TNameAnswer::NoSuchName, "", 0};
        return TNameAnswer{TNameAnswer::Name, "host-" + std::to_string(host) + ".Test", 20};
    });
    ASSERT_TRUE(server.ok());
    const auto many = Sweep(20, 16);
    ASSERT_EQ(21u, many.size());
    EXPECT_EQ("from-hosts-file.test", many.at("127.1.0.3")) << "the hosts file comes first";
    EXPECT_EQ("host-5.Test", many.at("127.1.0.5"));
    EXPECT_EQ("N/A", many.at("127.1.0.8")) << "no such name";
    for (const auto& [host, odd] : oddNames)
        EXPECT_EQ(odd.cell, many.at(HostAddress(host))) << "sent: " << odd.sent;
    EXPECT_EQ("N/S", many.at(kDeadAddress));
    for (int n = 1; n <= 20; ++n) {
        const std::string address = HostAddress(n);
        EXPECT_EQ(SystemName(address), many.at(address)) << address;
    }
    EXPECT_EQ(many, Sweep(20, 1)) << "one looker";
}

// A name server that never answers, answers after the time-out, answers garbage or refuses:
// every live row ends "N/A", and all of them together take about the resolver's time-out (two
// attempts of one second), not that time each.
TEST_F(CliNamesTest, BadNameServersLeaveNotAvailableWithinTheTimeOut) {
    constexpr int kHosts = 30;
    NameService("", "timeout:1 attempts:2");
    const struct {
        const char* what;
        TNameAnswer answer;
        int queriesPerHost;  // a time-out makes the second attempt
    } cases[] = {
        {"never answers", {TNameAnswer::Silent, "", 0}, 2},
        {"answers late", {TNameAnswer::Name, "late.test", 1500}, 2},
        {"answers garbage", {TNameAnswer::Garbage, "", 0}, 1},
        {"refuses", {TNameAnswer::Refused, "", 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestNameServer server(network().scanner(), kNameServer,
                              [&c](uint32_t) { return c.answer; });
        ASSERT_TRUE(server.ok());
        const auto start = Clock::now();
        const auto names = Sweep(kHosts, 16);
        const int64_t elapsed = MillisecondsSince(start);
        ASSERT_EQ(static_cast<size_t>(kHosts + 1), names.size());
        for (int n = 1; n <= kHosts; ++n) EXPECT_EQ("N/A", names.at(HostAddress(n))) << n;
        EXPECT_EQ(kHosts * c.queriesPerHost, server.Queries());
        // One looker after the other would need a minute when nothing answers.
        EXPECT_LT(elapsed, 20000);
    }
}

// With a name server that never answers, at most 256 queries are out at once with many lookers
// and one with one looker; Stop ends the phase at once, long before the 30 s time-out, and
// nothing more is asked.
TEST_F(CliNamesTest, QueriesInFlightAreBoundedAndStopEndsThePhase) {
    NameService("", "timeout:30 attempts:1");
    const struct {
        int lookers;
        int queriesOut;
    } cases[] = {{16, 256}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lookers) + " lookers");
        TestNameServer server(network().scanner(), kNameServer, [](uint32_t) {
            return TNameAnswer{TNameAnswer::Silent, "", 0};
        });
        ASSERT_TRUE(server.ok());
        // 254 hosts of 127.1.0.0/24 and 46 of the next block.
        RunningProgram scanner =
            StartProgram(CsvCommand({"127.1.0.0/24", "127.1.1.1-46"}, c.lookers));
        ASSERT_GT(scanner.pid, 0);
        const auto start = Clock::now();
        while (server.Queries() < c.queriesOut && MillisecondsSince(start) < 60000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Time for more queries to go out if the bound did not hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int asked = server.Queries();
        const auto stop = Clock::now();
        kill(scanner.pid, SIGTERM);
        std::string csv;
        const int status = FinishProgram(scanner, &csv);
        const int64_t stopping = MillisecondsSince(stop);
        EXPECT_EQ(c.queriesOut, asked) << "queries out at once";
        EXPECT_LT(stopping, 10000) << "the phase waits for no answer after Stop";
        EXPECT_EQ(0, status) << "the hosts found are printed";
        EXPECT_EQ(asked, server.Queries()) << "nothing is asked after Stop";
    }
}

}  // namespace
}  // namespace hsweep::net::testing
