// Blocking calls handed to threads of their own by the Windows probes: each runs exactly once
// however many callers hand work over at the same time, a blocked call holds back no other, and
// a caller that stops waiting leaves the call to finish alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/detached_work_win32.h"
#include "wakeup.h"

namespace hsweep::net {
namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Four workers each hand over short calls one after the other and wait for each, as a sweep's
// ping workers do. Detached threads crashed here now and then (a new thread started without its
// function).
TEST(DetachedWorkWin32, CallsFromManyWorkersAtOnceEachRunExactlyOnce) {
    constexpr int kWorkers = 4;
    constexpr int kCalls = 500;
    std::vector<std::atomic<int>> runs(kWorkers * kCalls);
    std::vector<std::thread> workers;
    std::atomic<int> refused{0};
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < kCalls; ++i) {
                std::atomic<int>& mine = runs[w * kCalls + i];
                const auto result =
                    ResultUnlessWoken<int>([&mine] { return ++mine; }, Deadline(10'000), -1);
                if (result != 1) ++refused;
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(refused, 0);
    for (const auto& count : runs) ASSERT_EQ(count, 1);
}

TEST(DetachedWorkWin32, BlockedCallsHoldBackNoOther) {
    constexpr int kBlocked = 100;
    const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(release, nullptr);
    std::atomic<int> waiting{0};
    std::atomic<int> finished{0};
    for (int i = 0; i < kBlocked; ++i) {
        ASSERT_TRUE(RunDetached([&] {
            ++waiting;
            WaitForSingleObject(release, 60'000);
            ++finished;
        }));
    }
    const auto start = Clock::now();
    while (waiting < kBlocked && MsSince(start) < 30'000) Sleep(5);
    EXPECT_EQ(waiting, kBlocked);
    const auto quick =
        ResultUnlessWoken<std::string>([] { return std::string("answer"); }, Deadline(30'000), -1);
    EXPECT_EQ(quick, "answer");
    SetEvent(release);
    while (finished < waiting && MsSince(start) < 60'000) Sleep(5);
    EXPECT_EQ(finished, waiting);
    CloseHandle(release);
}

TEST(DetachedWorkWin32, AStopOrTheDeadlineEndsTheWaitAndTheCallFinishesAlone) {
    const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(release, nullptr);
    std::atomic<int> finished{0};
    const auto slowCall = [&] {
        WaitForSingleObject(release, 60'000);
        ++finished;
        return std::string(1000, 'x');  // a result that goes nowhere
    };

    auto start = Clock::now();
    EXPECT_FALSE(ResultUnlessWoken<std::string>(slowCall, Deadline(300), -1));
    EXPECT_GE(MsSince(start), 250);

    TWakeup stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.Signal();
    });
    start = Clock::now();
    EXPECT_FALSE(ResultUnlessWoken<std::string>(slowCall, Deadline(60'000), stop.ReadDescriptor()));
    EXPECT_LT(MsSince(start), 30'000);
    stopper.join();
    // Already stopped: nothing is handed over.
    EXPECT_FALSE(ResultUnlessWoken<std::string>(slowCall, Deadline(60'000), stop.ReadDescriptor()));

    SetEvent(release);
    start = Clock::now();
    while (finished < 2 && MsSince(start) < 30'000) Sleep(5);
    EXPECT_EQ(finished, 2);
    CloseHandle(release);
}

}  // namespace
}  // namespace hsweep::net
