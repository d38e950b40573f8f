// hsweep-cli's command line: help, version, bad arguments and files it cannot use. Nothing
// here sends a packet or looks up a name: every case ends before a scan starts.
#include <gtest/gtest.h>

#include "ini_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace hsweep {
namespace {

using test::TProgramRun;
using TRun = TProgramRun;

TRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "",
            const test::TProgramLimits& limits = {}) {
    std::vector<std::string> command{HSWEEP_CLI_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const TRun run = test::RunProgram(command, input, limits);
    EXPECT_NE(run.status, -1) << "did not end by itself";
    return run;
}

TEST(HsweepCli, HelpShowsOptionsDefaultsAndExitStatuses) {
    const TRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--threads N",
                             "\"Scan Thread\", 40]",
                             "--timeout MS",
                             "\"IP Timeout\", 2000]",
                             "--port-timeout MS",
                             "\"Port Timeout\", 100]",
                             "--port-workers N",
                             "--info-workers N",
                             "--ports LIST",
                             "--no-ports",
                             "--only-ip",
                             "--no-only-ip",
                             "--hide-dead",
                             "--no-hide-dead",
                             "--arp",
                             "--no-arp",
                             "\"ARP Discovery\", off]",
                             "alive-arp",
                             "--alive",
                             "-f FILE, -f -",
                             "10.0.0.0/24",
                             "10.0.0.1-40",
                             "--export FILE",
                             "--save-list FILE",
                             "--csv",
                             "--json",
                             "--list FILE",
                             "\"vendor\"",
                             "--version",
                             "Exit status",
                             "0  at least one host answered",
                             "1  no host answered",
                             "2  bad arguments",
                             "3  a runtime error",
                             "1048576"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

TEST(HsweepCli, VersionNamesTheProgram) {
    const TRun run = RunCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("hsweep-cli 3.2", 0), 0u) << run.out;
}

TEST(HsweepCli, BadArgumentsExitWithTwoAndSayWhy) {
    TempDir folder;
    std::string sixtyRanges;
    for (int i = 0; i < 60; ++i) {
        sixtyRanges += std::to_string(i * 65536) + "-" + std::to_string(i * 65536 + 65535) + ",";
    }
    const std::string longPorts = sixtyRanges;
    const std::string config = folder.path() + "/options.ini";
    WriteWholeFile(config, "[Options]\nScan Port=1\nPort=" + sixtyRanges + "\n");
    const std::string huge = folder.path() + "/huge.lst";
    WriteWholeFile(huge, "[IP List]\nCount=16777216\n");
    const std::string hugeCount = folder.path() + "/count.lst";
    WriteWholeFile(hugeCount, "[IP List]\nCount=99999999999\n");
    const std::string badFile = folder.path() + "/hosts.txt";
    WriteWholeFile(badFile, "# lab\n10.0.0.1\n\n10.0.0.999  # typo\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "no target given"},
        {{"10.0.0"}, "'10.0.0' is not an IPv4 address, CIDR block"},
        {{"10.0.0.1", "10.0.0.300"}, "'10.0.0.300' is not an IPv4 address"},
        {{"a;b"}, "'a;b' is not"},
        {{"10.0.0.1/33"}, "prefix length that is not 0 to 32"},
        {{"10.0.0.1-256"}, "range end that is not a last octet"},
        {{"10.0.0.1-"}, "range end"},
        {{"10.0.0.0/24-9"}, "mixes a prefix length and a range"},
        {{"0.0.0.0", "255.255.255.255"}, "holds 4294967296 addresses; at most 1048576"},
        {{"0.0.0.0/0"}, "holds 4294967296 addresses"},
        {{"10.0.0.0/11"}, "holds 2097152 addresses"},
        {{"10.0.0.0/12", "10.16.0.0/32"}, "the targets holds 1048577 addresses"},
        {{"--list", huge}, "holds 16777216 addresses; at most 1048576"},
        {{"--list", hugeCount}, "holds 99999999999 addresses; at most 1048576"},
        {{"-f", badFile}, "hosts.txt:4: '10.0.0.999' is not"},
        {{"-f", "-"}, "standard input:1: 'nonsense!' is not"},
        {{"--ports", longPorts, "10.0.0.1"}, "--ports: The port list holds more than 65536"},
        {{"--config", config, "10.0.0.1"}, "\"Port\" setting of options.ini"},
        {{"--threads", "0", "10.0.0.1"}, "--threads wants a whole number from 1"},
        {{"--threads=many", "10.0.0.1"}, "--threads wants"},
        {{"--timeout", "-5", "10.0.0.1"}, "--timeout wants"},
        {{"--port-timeout", "99999", "10.0.0.1"}, "--port-timeout wants"},
        {{"--port-workers", "0", "10.0.0.1"}, "--port-workers wants"},
        {{"--info-workers", "999", "10.0.0.1"}, "--info-workers wants"},
        {{"10.0.0.1", "--timeout"}, "--timeout wants a value"},
        {{"--bogus", "10.0.0.1"}, "unknown option --bogus"},
        {{"--list", "a.lst", "10.0.0.1"}, "not both"},
    };
    for (const auto& c : cases) {
        const TRun run = RunCli(c.arguments, "nonsense!\n");
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

// Junk of any size on standard input: exit 2 with a bounded report, in bounded memory (a limit
// the test sets; under a sanitizer its shadow memory would not fit).
TEST(HsweepCli, JunkTargetsEndWithTwoInBoundedMemory) {
    std::string junk;
    for (int i = 0; i < 2000000; ++i) junk += i % 7 ? "junk!  " : "\x1b[2J\n";
    test::TProgramLimits limits;
    limits.timeoutMs = 60000;
    limits.memoryMiB = 200;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    limits.memoryMiB = 0;
#endif
    const TRun run = RunCli({"-f", "-"}, junk, limits);
    const std::string& err = run.err;
    EXPECT_EQ(run.status, 2) << err.substr(0, 300);
    EXPECT_LT(err.size(), 4000u);
    EXPECT_NE(err.find("standard input:1: '\u241b[2J' is not"), std::string::npos) << err;
    EXPECT_NE(err.find("standard input:2: 'junk!' is not"), std::string::npos) << err;
    EXPECT_NE(err.find("... and 1999980 more bad targets"), std::string::npos) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a control byte reached the terminal";
}

// Settings of "options.ini" beyond their bounds are told before anything else happens.
TEST(HsweepCli, SettingsBeyondTheirBoundsAreToldAsWarnings) {
    TempDir folder;
    const std::string config = folder.path() + "/options.ini";
    WriteWholeFile(config, "[Options]\nScan Thread=2147483647\nIP Timeout=-3\n");
    const TRun run = RunCli({"--config", config, "-f", "-"}, "nonsense!\n");
    EXPECT_EQ(run.status, 2);
    for (const std::string& told :
         {"warning: " + config + ": \"Scan Thread=2147483647\" is outside 1 to 1024; 1024 is used",
          "warning: " + config + ": \"IP Timeout=-3\" is outside 0 to 60000"}) {
        EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
    }
}

TEST(HsweepCli, FilesThatCannotBeUsedExitWithThree) {
    TempDir folder;
    const std::string empty = folder.path() + "/empty.lst";
    WriteWholeFile(empty, "[IP List]\n1=10.0.0.1\n");
    const std::string config = folder.path() + "/options.ini";
    WriteWholeFile(config, "[Options]\nScan Thread=4\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--config", config, "--list", folder.path() + "/absent.lst"}, "absent.lst"},
        {{"--config", config, "--list", empty}, "holds no addresses"},
        {{"--config", config, "-f", folder.path() + "/absent.txt"}, "Cannot read"},
        {{"--config", folder.path(), "10.0.0.1"}, "Cannot read"},
    };
    for (const auto& c : cases) {
        const TRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 3) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hsweep
