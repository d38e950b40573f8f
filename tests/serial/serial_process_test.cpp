// The serial link in the processes that real callers run: a service whose standard input is
// closed, and a program whose timers interrupt it with signals.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "serial.h"
#include "serial_test_support.h"
#include "signal_timer.h"

namespace {

using serial_test::Clock;
using serial_test::LibraryLog;
using serial_test::MillisecondsSince;
using serial_test::TallySim;
using serial_test::TempDir;

constexpr int kPort = 9;  // COM9, record 8
constexpr int kHandle = kPort - 1;

// Exit codes of the child that runs without standard input.
enum ChildResult {
    kChildOk = 0,
    kNotDescriptorZero = 10,
    kOpenFailed,
    kExchangeFailed,
    kStatusFailed,
    kReopenFailed
};

int ExchangeWithoutStandardInput(const std::string& line) {
    close(0);
    SetComDevice(kPort, line.c_str());
    if (OpenComFiscal(kPort, 0) != kHandle) return kOpenFailed;
    if (Puertos[kHandle].ComHandle != 0) return kNotDescriptorZero;
    if (MandaPaqueteFiscal(kHandle, "*") != 0) return kExchangeFailed;
    unsigned short fiscal = 0, printer = 0;
    if (UltimoStatus(kHandle, &fiscal, &printer) != 0 || printer != 0x0080) return kStatusFailed;
    // Closed and opened again, the device gets descriptor 0 once more.
    CloseComFiscal(kHandle);
    if (OpenComFiscal(kPort, 0) != kHandle || MandaPaqueteFiscal(kHandle, "*") != 0)
        return kReopenFailed;
    CloseComFiscal(kHandle);
    return kChildOk;
}

// A service started with standard input closed gets descriptor 0 for its serial device; the
// link works on it like on any other descriptor.
TEST(SerialProcessTest, DeviceOnDescriptorZeroWorks) {
    TempDir dir;
    const std::string line = dir / "printer";
    TallySim sim(line, 9600);
    ASSERT_TRUE(sim.ready());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(ExchangeWithoutStandardInput(line));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kChildOk);
}

// Milliseconds taken by `count` status requests, each answered after the printer's delay; -1
// when one of them failed.
long long TimedExchanges(int count) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const int rc = MandaPaqueteFiscal(kHandle, "*");
        EXPECT_EQ(rc, 0) << "exchange " << i;
        if (rc != 0) return -1;
    }
    return MillisecondsSince(start);
}

// A signal ten times a second, caught without SA_RESTART, changes neither the result of an
// exchange with a slow printer nor the time it takes.
TEST(SerialProcessTest, SignalsChangeNeitherResultNorDuration) {
    constexpr int kExchanges = 3;
    constexpr long long kOneSliceMs = 200;
    TempDir dir;
    LibraryLog log(dir);
    const std::string line = dir / "slow-printer";
    TallySim sim(line, 9600, {"--delay", "500"});
    ASSERT_TRUE(sim.ready());
    SetComDevice(kPort, line.c_str());
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    const long long quiet = TimedExchanges(kExchanges);
    long long interrupted = -1;
    long signals = 0;
    {
        const long before = SignalTimer::Count();
        SignalTimer timer;
        interrupted = TimedExchanges(kExchanges);
        signals = SignalTimer::Count() - before;
    }
    CloseComFiscal(kHandle);
    SetComDevice(kPort, nullptr);
    ASSERT_GE(quiet, 0);
    ASSERT_GE(interrupted, 0);
    EXPECT_GE(signals, kExchanges * 3) << "the timer did not interrupt the exchanges";
    // No exchange ends before the printer's answer, and the signals add less than one slice
    // per exchange (a resend after a wait that a signal broke would add a whole time-out).
    EXPECT_GE(interrupted, 500 * kExchanges);
    EXPECT_LT(interrupted - quiet, kOneSliceMs * kExchanges)
        << "quiet " << quiet << " ms, interrupted " << interrupted << " ms";
}

}  // namespace
