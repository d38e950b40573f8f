// The controller thread's mailbox and timers, run without any toolkit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "controller_mailbox.h"
#include "controller_timer.h"

namespace hsweep {
namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// Runs the mailbox until done() holds; false after twenty seconds.
template <typename Done>
bool RunUntil(TControllerMailbox& mailbox, Done done) {
    const auto end = TClock::now() + 20s;
    while (!done()) {
        if (TClock::now() > end) return false;
        mailbox.RunOnce(10ms);
    }
    return true;
}

TEST(ControllerMailbox, CallsFromWorkersRunOnTheControllerThreadAndWait) {
    TControllerMailbox mailbox;
    const auto controller = std::this_thread::get_id();
    std::atomic<int> finished{0};
    std::vector<std::thread::id> ranOn;  // controller thread only
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i) {
        workers.emplace_back([&] {
            mailbox.Call([&] { ranOn.push_back(std::this_thread::get_id()); });
            // Call returned: the task has run.
            ++finished;
        });
    }
    ASSERT_TRUE(RunUntil(mailbox, [&] { return finished == 8; }));
    for (auto& worker : workers) worker.join();
    ASSERT_EQ(ranOn.size(), 8u);
    for (const auto& id : ranOn) EXPECT_EQ(id, controller);
    // On the controller thread itself a call runs at once.
    bool now = false;
    mailbox.Call([&] { now = true; });
    EXPECT_TRUE(now);
}

TEST(ControllerMailbox, WakeUpSignalsAPostedTask) {
    TControllerMailbox mailbox;
    EXPECT_FALSE(mailbox.Wakeup().WaitUntil(TClock::now()));
    bool ran = false;
    std::thread([&] { mailbox.Post([&] { ran = true; }); }).join();
    EXPECT_TRUE(mailbox.Wakeup().WaitUntil(TClock::now() + 20s));
    EXPECT_FALSE(mailbox.RunReady().has_value()) << "no timer runs";
    EXPECT_TRUE(ran);
}

TEST(ControllerTimer, FiresEveryIntervalUntilStoppedAndSaysWhenItIsDue) {
    TControllerMailbox mailbox;
    int fired = 0;
    TControllerTimer timer(mailbox, [&] { ++fired; });
    timer.SetInterval(20);
    EXPECT_FALSE(timer.IsActive());
    timer.Start();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.Interval(), 20);
    const auto next = mailbox.RunReady();
    ASSERT_TRUE(next.has_value());
    EXPECT_LE(*next, TClock::duration(20ms));
    ASSERT_TRUE(RunUntil(mailbox, [&] { return fired >= 3; }));
    timer.Stop();
    const int stopped = fired;
    mailbox.RunOnce(50ms);
    EXPECT_EQ(fired, stopped);
    EXPECT_FALSE(mailbox.RunReady().has_value());
}

TEST(ControllerTimer, ATimeoutMayStopOrDestroyTimers) {
    TControllerMailbox mailbox;
    int fired = 0;
    auto other = std::make_unique<TControllerTimer>(mailbox, [&] { ++fired; });
    TControllerTimer first(mailbox, [&] {
        ++fired;
        other.reset();
    });
    other->Start();
    first.Start();
    mailbox.RunReady();
    EXPECT_GE(fired, 1);
    EXPECT_EQ(other, nullptr);
}

}  // namespace
}  // namespace hsweep
