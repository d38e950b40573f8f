// Abort during a serial exchange with a printer that never answers: from another thread and
// from the idle handler, the exchange ends within one 200 ms slice of the wait.
#include <gtest/gtest.h>

#include <atomic>

#include "serial.h"
#include "serial_test_support.h"

namespace {

using serial_test::Clock;
using serial_test::LibraryLog;
using serial_test::MillisecondsSince;
using serial_test::TallySim;
using serial_test::TempDir;

constexpr int kPort = 12;
constexpr int kHandle = kPort - 1;
// One slice, plus room for a slow (sanitised) build; far below the 2000 ms byte time-out that
// would otherwise end the wait.
constexpr long long kOneSliceWithSlackMs = 900;

std::atomic<int> idle_calls{0};
std::atomic<int> abort_on_idle_call{0};

void IdleAbortingOnCall(int handle) {
    const int call = ++idle_calls;
    if (call == abort_on_idle_call.load()) Abort(handle);
}

class SerialAbortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sim_.ready());
        SetComDevice(kPort, line_.c_str());
        ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
        idle_calls = 0;
        abort_on_idle_call = 0;
        Puertos[kHandle].AbortRequested = 0;  // left set by an earlier abort in this process
    }
    void TearDown() override {
        SetIdleHandler(nullptr);
        CloseComFiscal(kHandle);
        SetComDevice(kPort, nullptr);
    }
    TempDir dir_;
    std::string line_ = dir_ / "silent-printer";
    LibraryLog log_{dir_};
    TallySim sim_{line_, 9600, {"--fault", "silence"}};
};

TEST_F(SerialAbortTest, AbortFromAnotherThreadEndsTheWaitWithinOneSlice) {
    std::atomic<long long> aborted_at{0};
    const auto start = Clock::now();
    std::thread aborter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        aborted_at = MillisecondsSince(start);
        Abort(kHandle);
    });
    const int result = MandaPaqueteFiscal(kHandle, "*");
    const long long returned_at = MillisecondsSince(start);
    aborter.join();
    EXPECT_EQ(result, -10);
    EXPECT_LT(returned_at - aborted_at.load(), kOneSliceWithSlackMs);
    EXPECT_TRUE(log_.Contains("Llega un pedido de abortar"));
}

TEST_F(SerialAbortTest, AbortFromTheIdleHandlerEndsTheWaitAtOnce) {
    abort_on_idle_call = 3;
    SetIdleHandler(IdleAbortingOnCall);
    const auto start = Clock::now();
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), -10);
    EXPECT_EQ(idle_calls.load(), 3) << "no slice is waited after the abort";
    EXPECT_LT(MillisecondsSince(start), 3 * 200 + kOneSliceWithSlackMs);
}

TEST_F(SerialAbortTest, IdleHandlerRunsBetweenSlicesOfAnUnabortedWait) {
    SetIdleHandler(IdleAbortingOnCall);
    char byte;
    EXPECT_EQ(comGetByteTimed(kHandle, &byte), -1);
    // 2000 ms in 200 ms slices: ten calls (fewer on a loaded machine), never a busy loop.
    EXPECT_GE(idle_calls.load(), 5);
    EXPECT_LE(idle_calls.load(), 11);
}

}  // namespace
