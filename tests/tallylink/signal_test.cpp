// Signals that interrupt the caller's thread during TCP exchanges: the program's own timers
// and job-control handlers must change neither a result nor the time an exchange takes. The
// printer runs as a separate process, so that every signal lands on the exchanging thread.
#include "link_fixture.h"
#include "signal_timer.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class SignalTest : public LinkTest {
  protected:
    // tallysim as a process with `extra` options; its port.
    int StartSim(std::vector<std::string> extra) {
        std::vector<std::string> argv = {BuildProgram("tallysim"), "--port-file",
                                         dir_.File("port")};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<ChildProcess>(argv, dir_.File("sim.out"));
        return WaitForPortFile(dir_.File("port"));
    }
    // Milliseconds taken by `count` status requests; -1 when one failed.
    long long TimedExchanges(int h, int count) {
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            const int rc = MandaPaqueteFiscal(h, "*");
            EXPECT_EQ(rc, 0) << "exchange " << i;
            if (rc != 0) return -1;
        }
        return MillisecondsSince(start);
    }
    std::unique_ptr<ChildProcess> sim_;
};

// A printer that answers after 500 ms, a signal every 100 ms: every exchange succeeds and
// takes as long as without the signals.
TEST_F(SignalTest, SignalsChangeNeitherResultNorDuration) {
    constexpr int kExchanges = 3;
    constexpr long long kOneSliceMs = 200;
    const int port = StartSim({"--delay", "500"});
    ASSERT_GT(port, 0);
    const int h = Open(port, 3000);
    const long long quiet = TimedExchanges(h, kExchanges);
    long long interrupted = -1;
    long signals = 0;
    {
        const long before = SignalTimer::Count();
        SignalTimer timer;
        interrupted = TimedExchanges(h, kExchanges);
        signals = SignalTimer::Count() - before;
    }
    ASSERT_GE(quiet, 0);
    ASSERT_GE(interrupted, 0);
    EXPECT_GE(signals, kExchanges * 3) << "the timer did not interrupt the exchanges";
    // No exchange ends before the printer's answer, and the signals add less than one slice
    // per exchange (a resend after a wait that a signal broke would add a whole time-out).
    EXPECT_GE(interrupted, 500 * kExchanges);
    EXPECT_LT(interrupted - quiet, kOneSliceMs * kExchanges)
        << "quiet " << quiet << " ms, interrupted " << interrupted << " ms";
}

// Signals neither shorten a time-out nor turn a wait into an error: with a silent printer the
// one send attempt waits its whole time-out for the acknowledgement, with or without busy
// waiting.
TEST_F(SignalTest, SignalsDoNotShortenATimeOut) {
    constexpr long kTimeoutMs = 700;
    const int port = StartSim({"--fault", "silence"});
    ASSERT_GT(port, 0);
    SetCommandRetries(1);
    for (int busy : {1, 0}) {
        SCOPED_TRACE(busy ? "busy waiting" : "plain waits");
        const int h = Open(port, kTimeoutMs);
        BusyWaitingMode(busy);
        SignalTimer timer;
        const auto start = Clock::now();
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -14);
        EXPECT_GE(MillisecondsSince(start), kTimeoutMs - 10);
        CloseComFiscal(h);
        opened_.clear();
    }
}

// A connect interrupted by signals still succeeds.
TEST_F(SignalTest, ConnectSurvivesSignals) {
    const int port = StartSim({});
    ASSERT_GT(port, 0);
    SignalTimer timer(1);  // a signal every millisecond, so that the connect meets one
    for (int i = 0; i < 20; ++i) {
        const int h = Open(port, 3000);
        ASSERT_GE(h, 0);
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        CloseComFiscal(h);
        opened_.clear();
    }
}

}  // namespace
