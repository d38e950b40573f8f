// Links used from several threads at once: a connect that hangs must not hold up other links,
// a link on a high socket number is sliced and abortable like any other, and closing,
// reopening or aborting a link while another thread exchanges, connects or changes the speed
// on it ends that work cleanly, without touching a socket that is gone or reused.
#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <future>
#include <set>

#include "link_fixture.h"
#include "socket.h"
#include "tcp_server.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

const std::string kAck = "\x06";

// A loopback listener whose queue of pending connections is full: a further connect gets no
// answer and hangs until its time-out.
class UnansweredListener {
  public:
    UnansweredListener() {
        listener_ = SockListen(0x7F000001, 0, 0);
        port_ = SockLocalPort(listener_);
        // The one connection a backlog of 0 admits; it is never accepted.
        filler_ = SockStream(0);
        SockConnect(filler_, 0x7F000001, static_cast<unsigned short>(port_), 2000);
    }
    ~UnansweredListener() {
        SockClose(filler_);
        SockClose(listener_);
    }
    int port() const { return port_; }

  private:
    int listener_ = -1, filler_ = -1, port_ = 0;
};

// Waits up to 5 s for `text` to appear in the library's log.
bool WaitForLog(const std::string& path, const std::string& text) {
    for (int i = 0; i < 500; ++i) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        SleepMs(10);
    }
    return false;
}

class RaceTest : public LinkTest {
  protected:
    int StartSim(SimConfig config = {}) {
        config_ = config;
        server_ = std::make_unique<TcpServer>(config_);
        const int port = server_->Listen("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        server_->Start();
        return port;
    }
    void TearDown() override {
        LinkTest::TearDown();
        if (server_) server_->Stop();
    }
    SimConfig config_;
    std::unique_ptr<TcpServer> server_;
};

// While one thread waits for a converter that never answers the connect, other threads open
// and close links at once: the hanging connect holds no lock they need.
TEST_F(RaceTest, HangingConnectDoesNotHoldUpOtherLinks) {
    constexpr long kConnectTimeoutMs = 4000;
    UnansweredListener hanging;
    const int good_port = StartSim();
    int first_free = 0;
    while (Puertos[first_free].InUse) ++first_free;
    std::atomic<bool> connect_ended{false};
    auto slow = std::async(std::launch::async, [&] {
        const int rc = OpenTcpFiscal("127.0.0.1", hanging.port(), kConnectTimeoutMs, 0);
        connect_ended = true;
        return rc;
    });
    ASSERT_TRUE(WaitForLog(log_path_, "port " + std::to_string(hanging.port()) + "..."));
    const auto start = Clock::now();
    const int h = OpenTcpFiscal("127.0.0.1", good_port, 3000, 0);
    ASSERT_GE(h, 0);
    EXPECT_NE(h, first_free) << "the record reserved by the hanging open was taken";
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    CloseComFiscal(h);
    const long long took = MillisecondsSince(start);
    // The serial port of the reserved record cannot take it either.
    EXPECT_EQ(OpenComFiscal(first_free + 1, 0), -5);
    EXPECT_FALSE(connect_ended) << "the connect did not hang; the test proves nothing";
    // Nearly instant on an idle machine; the margin is for a loaded one, and still far below
    // the connect's time-out that the old lock made everybody wait for.
    EXPECT_LT(took, kConnectTimeoutMs / 4) << "open and close took " << took << " ms";
    EXPECT_EQ(slow.get(), -14);
    // The record the hanging open had reserved is free again.
    const int again = OpenTcpFiscal("127.0.0.1", good_port, 3000, 0);
    EXPECT_EQ(again, first_free);
    CloseComFiscal(again);
}

// Two opens at the same time never get the same record.
TEST_F(RaceTest, ParallelOpensTakeDifferentRecords) {
    const int port = StartSim();
    constexpr int kThreads = 8;
    std::vector<std::future<int>> opens;
    for (int i = 0; i < kThreads; ++i)
        opens.push_back(std::async(std::launch::async,
                                   [port] { return OpenTcpFiscal("127.0.0.1", port, 3000, 0); }));
    std::set<int> handles;
    for (auto& f : opens) {
        const int h = f.get();
        EXPECT_GE(h, 0);
        handles.insert(h);
    }
    EXPECT_EQ(handles.size(), static_cast<std::size_t>(kThreads));
    for (int h : handles) CloseComFiscal(h);
}

// Descriptors below `above` taken, so that the next socket gets a high number; released at
// the end. Raises the soft limit on open files when it has to.
class HighDescriptors {
  public:
    explicit HighDescriptors(int above) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        saved_ = limit;
        const rlim_t wanted = static_cast<rlim_t>(above) + 256;
        if (limit.rlim_cur < wanted) {
            if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return;
            limit.rlim_cur = wanted;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return;
        }
        const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
        for (int fd = null; fd >= 0 && fd <= above; fd = fcntl(null, F_DUPFD_CLOEXEC, 0))
            taken_.push_back(fd);
        ok_ = !taken_.empty() && taken_.back() >= above;
    }
    ~HighDescriptors() {
        for (int fd : taken_) close(fd);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }
    bool ok() const { return ok_; }

  private:
    std::vector<int> taken_;
    rlimit saved_{};
    bool ok_ = false;
};

std::atomic<int> idle_calls{0};
void AbortOnSecondIdleCall(int handle) {
    if (++idle_calls == 2) Abort(handle);
}

// A link whose socket is numbered above 4096 waits in slices, calls the idle handler and ends
// on an abort, from the idle handler or from another thread, well before its time-out.
TEST_F(RaceTest, AbortReachesALinkOnAHighSocketNumber) {
    constexpr long kTimeoutMs = 10000;
    for (bool from_idle : {true, false}) {
        SCOPED_TRACE(from_idle ? "abort from the idle handler" : "abort from another thread");
        HighDescriptors high(4200);
        if (!high.ok()) GTEST_SKIP() << "cannot open enough descriptors";
        FakePeer peer;
        std::promise<void> packet_seen;
        std::promise<void> test_done;
        peer.Run([&](PeerConnection& c) {
            c.ReadPacket();
            packet_seen.set_value();
            test_done.get_future().wait();  // silent: no acknowledgement
        });
        const int h = OpenTcpFiscal("127.0.0.1", peer.port(), kTimeoutMs, 0);
        ASSERT_GE(h, 0);
        EXPECT_GT(Puertos[h].Handle, 4096);
        idle_calls = 0;
        SetIdleHandler(from_idle ? AbortOnSecondIdleCall : nullptr);
        std::thread aborter;
        if (!from_idle) {
            aborter = std::thread([&] {
                packet_seen.get_future().wait();
                Abort(h);
            });
        }
        const auto start = Clock::now();
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -10);
        EXPECT_LT(MillisecondsSince(start), kTimeoutMs / 4);
        if (from_idle) {
            EXPECT_GE(idle_calls.load(), 2);
        }
        if (aborter.joinable()) aborter.join();
        SetIdleHandler(nullptr);
        test_done.set_value();
        CloseComFiscal(h);
        peer.Join();
    }
}

// CloseComFiscal from another thread while an exchange waits for a printer that never answers
// (no time-out, no busy waiting: nothing but the close can end the wait). The exchange ends
// with -10, the close returns, and a link opened next, which may get the same socket number,
// is untouched by the ended exchange.
TEST_F(RaceTest, CloseDuringAnExchangeEndsItWithoutTouchingTheNextLink) {
    FakePeer silent;
    std::promise<void> packet_seen;
    silent.Run([&](PeerConnection& c) {
        c.ReadPacket();
        packet_seen.set_value();
        c.Quiet(10000);
    });
    const int h = OpenTcpFiscal("127.0.0.1", silent.port(), 0, 0);
    ASSERT_GE(h, 0);
    BusyWaitingMode(0);
    auto exchange = std::async(std::launch::async, [h] { return MandaPaqueteFiscal(h, "*"); });
    packet_seen.get_future().wait();
    const auto start = Clock::now();
    CloseComFiscal(h);
    EXPECT_LT(MillisecondsSince(start), 3000);
    EXPECT_EQ(exchange.get(), -10);
    EXPECT_EQ(Puertos[h].InUse, 0);
    silent.Join();

    // After the close, the record fails like any closed link: nothing reaches a socket.
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -14);
    BusyWaitingMode(1);
}

// Exchanges in a loop on one thread; another thread closes, reopens and aborts the link at
// random moments. Every exchange ends with one of the documented results, nothing crashes,
// and exchanges on a second link that stays open all succeed.
TEST_F(RaceTest, CloseReopenAndAbortRaceExchanges) {
    SimConfig slow;
    slow.answer_delay_ms = 2;
    const int port = StartSim(slow);
    int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);
    const int bystander = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(bystander, 0);
    std::atomic<bool> stop{false};
    std::atomic<int> handle{h};
    std::set<int> results;
    std::mutex results_lock;
    auto worker = std::thread([&] {
        while (!stop) {
            const int rc = MandaPaqueteFiscal(handle, "*");
            std::lock_guard<std::mutex> guard(results_lock);
            results.insert(rc);
        }
    });
    std::atomic<int> bystander_failures{0};
    auto bystander_worker = std::thread([&] {
        for (int i = 0; i < 200 && !stop; ++i)
            if (MandaPaqueteFiscal(bystander, "*") != 0) ++bystander_failures;
    });
    for (int round = 0; round < 30; ++round) {
        SleepMs(3 + round % 7);
        switch (round % 3) {
            case 0:
                Abort(handle);
                break;
            case 1:
                CloseComFiscal(handle);
                break;
            case 2: {
                const int again = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
                ASSERT_GE(again, 0);
                handle = again;
                break;
            }
        }
    }
    stop = true;
    worker.join();
    bystander_worker.join();
    CloseComFiscal(handle);
    CloseComFiscal(bystander);
    EXPECT_EQ(bystander_failures.load(), 0);
    for (int rc : results) {
        EXPECT_TRUE(rc == 0 || rc == -10 || rc == -14) << "undocumented result " << rc;
    }
}

}  // namespace
