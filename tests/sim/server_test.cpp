// tallysim's servers over their lifetime: thousands of short connections served and their
// threads reaped, and a stop (Stop in-process, SIGTERM to the program) that ends in time even
// while a client keeps sending and never reads.
#include <future>
#include <memory>
#include <vector>

#include "loopback_client.h"
#include "sim_process.h"
#include "sim_test_support.h"
#include "tcp_server.h"
#include "test_support.h"

namespace {

constexpr int kConnections = 2000;
// Generous: the stop itself takes a fraction of a second, the machine may be loaded.
constexpr auto kStopBound = std::chrono::seconds(20);

// The status request of the generic stand-in and its answer, as the first packet of a
// connection.
const std::string kStatusRequest = Frame(0x22, "*");
const std::string kStatusAnswer = "\x06" + Frame(0x22,
                                                 "*\x1c"
                                                 "0080\x1c"
                                                 "0600\x1c"
                                                 "0000\x1c"
                                                 "00000000");

// Packets of a command with a long answer, numbered so that no two in a row are alike.
std::string CommandBatch() {
    std::string batch;
    for (unsigned char number = 0x20; number <= 0x7E; number += 2) batch += Frame(number, "b");
    return batch;
}

// Sends until the connection takes nothing more for half a second: the server is then stuck
// writing answers the client never reads. False when that never happens within the bound.
bool FloodWithoutReading(int sock) {
    const std::string batch = CommandBatch();
    auto give_up = std::chrono::steady_clock::now() + kStopBound;
    auto blocked_since = std::chrono::steady_clock::now();
    bool blocked = false;
    std::size_t at = 0;
    while (std::chrono::steady_clock::now() < give_up) {
        int n = SockWriteSome(sock, batch.data() + at, static_cast<int>(batch.size() - at));
        if (n < 0) return false;
        if (n > 0) {
            at = (at + static_cast<std::size_t>(n)) % batch.size();
            blocked = false;
            continue;
        }
        if (!blocked) {
            blocked = true;
            blocked_since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - blocked_since >
                   std::chrono::milliseconds(500)) {
            return true;
        }
        DoTimeout(sock, 50, kSockWaitWrite);
    }
    return false;
}

// The port a tallysim process wrote to its port file, or -1 when it did not within 5 s.
int WaitForPort(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::string text = ReadFile(path);
        if (!text.empty() && text.back() == '\n') return std::stoi(text);
        SleepMs(10);
    }
    return -1;
}

TEST(Servers, ThousandsOfShortConnectionsAreServedAndReaped) {
    SimConfig config;
    TcpServer server(config);
    int port = server.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    server.Start();
    const std::string& request = kStatusRequest;
    const std::string& answer = kStatusAnswer;
    std::size_t most_kept = 0;
    for (int i = 0; i < kConnections; ++i) {
        LoopbackClient client(port);
        ASSERT_TRUE(client.connected()) << "connection " << i;
        ASSERT_TRUE(client.Send(request));
        ASSERT_EQ(client.ReceiveBytes(answer.size()), answer) << "connection " << i;
        most_kept = std::max(most_kept, server.ConnectionThreads());
    }
    // Finished connections do not pile up: a handful at most wait to be reaped.
    EXPECT_LT(most_kept, 64u);
    server.Stop();
    EXPECT_EQ(server.ConnectionThreads(), 0u);
}

TEST(Servers, StopEndsAConnectionWhoseClientNeverReads) {
    SimConfig config;
    config.fields = {std::string(8000, 'x')};
    TcpServer server(config);
    int port = server.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    server.Start();
    LoopbackClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(FloodWithoutReading(client.sock()));
    auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
    bool in_time = stopped.wait_for(kStopBound) == std::future_status::ready;
    EXPECT_TRUE(in_time);
    if (!in_time) SockShutdown(client.sock());  // lets a stuck server go, so the test ends
}

TEST(Servers, SigtermEndsTheProgramWhileAClientNeverReads) {
    TempDir dir;
    SimProcess sim({BuildProgram("tallysim"), "--port-file", dir.File("port"), "--field",
                    std::string(8000, 'x')},
                   dir.File("out"));
    int port = WaitForPort(dir.File("port"));
    ASSERT_GT(port, 0);
    LoopbackClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(FloodWithoutReading(client.sock()));
    sim.Terminate();
    EXPECT_EQ(sim.WaitFor(std::chrono::milliseconds(kStopBound).count()), 0);
    EXPECT_NE(ReadFile(dir.File("out")).find("tallysim: stopping on a stop signal"),
              std::string::npos);
}

bool Served(LoopbackClient& client) {
    return client.connected() && client.Send(kStatusRequest) &&
           client.ReceiveBytes(kStatusAnswer.size()) == kStatusAnswer;
}

// Until the bound: a new connection is served. The server may need a moment to notice that
// connections have ended.
bool NewConnectionServed(int port) {
    const auto give_up = std::chrono::steady_clock::now() + kStopBound;
    while (std::chrono::steady_clock::now() < give_up) {
        LoopbackClient client(port);
        if (Served(client)) return true;
        SleepMs(50);
    }
    return false;
}

// True when the server ends the connection (the client reads its end) within the bound.
bool ClosedByServer(LoopbackClient& client) {
    char byte;
    return SockReceive(client.sock(), &byte, 1, std::chrono::milliseconds(kStopBound).count()) ==
           -108;
}

// Over the cap, a connection is closed at once, and the next one after a connection ended is
// served again.
TEST(Servers, ConnectionsOverTheCapAreClosedAtOnce) {
    SimConfig config;
    TcpServer server(config);
    server.SetLimits({3, 0});
    int port = server.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    server.Start();
    std::vector<std::unique_ptr<LoopbackClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<LoopbackClient>(port));
        ASSERT_TRUE(Served(*held.back())) << i;
    }
    LoopbackClient extra(port);
    ASSERT_TRUE(extra.connected());
    EXPECT_TRUE(ClosedByServer(extra));
    held.front().reset();
    EXPECT_TRUE(NewConnectionServed(port));
    server.Stop();
}

// A connection that brings nothing is closed after the idle time-out, in both protocols; one
// that talks, or that waits for an answer the printer owes it, is not.
TEST(Servers, IdleConnectionsAreClosed) {
    for (TcpProtocol protocol : {TcpProtocol::kPackets, TcpProtocol::kPrintServer}) {
        SCOPED_TRACE(protocol == TcpProtocol::kPackets ? "packets" : "print server");
        SimConfig config;
        config.answer_delay_ms = 1500;
        TcpServer server(config, protocol);
        server.SetLimits({256, 500});
        int port = server.Listen("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        server.Start();
        LoopbackClient silent(port);
        ASSERT_TRUE(silent.connected());
        if (protocol == TcpProtocol::kPackets) {
            LoopbackClient waiting(port);
            ASSERT_TRUE(waiting.Send(kStatusRequest));
            EXPECT_EQ(waiting.ReceiveBytes(kStatusAnswer.size()), kStatusAnswer);
        }
        EXPECT_TRUE(ClosedByServer(silent));
        server.Stop();
    }
}

// Floods of idle connections against the program under limits the test sets: it runs out of
// descriptors, or of memory for the threads' stacks, says so, costs only the connections that
// met the shortage, and serves again once connections end.
TEST(Servers, ProgramOutlivesFloodsUnderLimits) {
    struct Case {
        const char* limit;
        const char* told;
        bool sanitized_too;  // a sanitizer's shadow memory does not fit under a memory limit
    } cases[] = {
        {"ulimit -n 40",
         "cannot accept a connection (Too many open files); waiting for connections to end", true},
        {"ulimit -v 200000", "cannot start a thread for a connection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        if (!c.sanitized_too) continue;
#endif
        TempDir dir;
        SimProcess sim({"/bin/sh", "-c", std::string(c.limit) + " && exec \"$0\" \"$@\"",
                        BuildProgram("tallysim"), "--port-file", dir.File("port"),
                        "--max-connections", "1000", "--idle-timeout", "0"},
                       dir.File("out"));
        int port = WaitForPort(dir.File("port"));
        ASSERT_GT(port, 0);
        // One exchange before the flood. Besides showing the server works, it lets the
        // undefined-behaviour sanitizer learn the connection's types while descriptors are
        // free: its first check of a type probes memory through a pipe, and with no descriptor
        // left that probe fails and it reports a false type error and ends the program.
        EXPECT_TRUE(NewConnectionServed(port));
        {
            std::vector<std::unique_ptr<LoopbackClient>> flood;
            const auto give_up = std::chrono::steady_clock::now() + kStopBound;
            while (ReadFile(dir.File("out")).find(c.told) == std::string::npos &&
                   std::chrono::steady_clock::now() < give_up) {
                if (flood.size() < 200) flood.push_back(std::make_unique<LoopbackClient>(port));
                SleepMs(5);
            }
            EXPECT_NE(ReadFile(dir.File("out")).find(c.told), std::string::npos)
                << ReadFile(dir.File("out"));
        }
        EXPECT_TRUE(NewConnectionServed(port));
        EXPECT_EQ(sim.WaitFor(0), -1) << ReadFile(dir.File("out"));
        sim.Terminate();
        EXPECT_EQ(sim.WaitFor(std::chrono::milliseconds(kStopBound).count()), 0);
    }
}

// The print server as a program: its options reach it.
TEST(Servers, PrintServerProgram) {
    TempDir dir;
    SimProcess sim({BuildProgram("tallysim"), "--print-server", "--printer", "6000V100",
                    "--notices", "2", "--notice-gap", "100", "--port-file", dir.File("port")},
                   dir.File("out"));
    int port = WaitForPort(dir.File("port"));
    ASSERT_GT(port, 0);
    LoopbackClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.Send("\x7f"));
    EXPECT_EQ(client.Receive(), "DC4");
    EXPECT_EQ(client.Receive(), "DC2");
    EXPECT_EQ(client.Receive(),
              "0080\x1c"
              "0200\x1c"
              "KDX/MR-6000F V: 01.00\x1c"
              "KDX\x1c"
              "KDX/MR-6000F\x1c"
              "1.00\x1c"
              "260101\x1c"
              "RG3561");
    sim.Terminate();
    EXPECT_EQ(sim.WaitFor(20000), 0);
    EXPECT_NE(ReadFile(dir.File("out")).find("(print server)"), std::string::npos);
}

TEST(Servers, CommandLinesOfTheNewOptions) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {{"--list-models"}, 0, "6000v100      64  MR6000V100"},
        {{"--printer", "nosuch"}, 2, "unknown printer model nosuch"},
        {{"--printer"}, 2, "needs a value"},
        {{"--print-server", "--pty", "/tmp/x"}, 2, "not a pseudo-terminal"},
        {{"--statprn", "-1"}, 2, "bad value for --statprn"},
        {{"--notices", "x"}, 2, "bad value for --notices"},
        {{"--line-ms", "99999999"}, 2, "bad value for --line-ms"},
        {{"--max-connections", "0"}, 2, "bad value for --max-connections"},
        {{"--idle-timeout", "-1"}, 2, "bad value for --idle-timeout"},
        {{"--help"}, 0, "--print-server"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<std::string> argv = {BuildProgram("tallysim")};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SimProcess sim(argv, dir.File("out"));
        EXPECT_EQ(sim.WaitFor(20000), c.status) << c.args[0];
        EXPECT_NE(ReadFile(dir.File("out")).find(c.output), std::string::npos) << c.args[0];
    }
}

}  // namespace
