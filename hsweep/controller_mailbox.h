// The controller thread's queue of work from other threads, and its timers. A worker hands a
// task over and, with Call, waits until it has run; the controller thread runs every waiting
// task in one batch per wake-up, so a busy sweep costs one wake-up per batch rather than one
// per address. All state is guarded by standard mutexes, which keeps the hand-over visible to
// ThreadSanitizer; the wake-up is the platform's (TWakeup), so the mailbox needs no toolkit.
//
// Whatever runs the controller thread drives the mailbox: a window's event loop watches
// Wakeup() and calls RunReady when it is signalled and when the time RunReady returned has
// passed; a program without an event loop calls RunOnce in a loop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "wakeup.h"

namespace hsweep {

class TControllerTimer;

class TControllerMailbox {
  public:
    using TClock = std::chrono::steady_clock;

    // The thread that makes the mailbox is the controller thread.
    TControllerMailbox();
    TControllerMailbox(const TControllerMailbox&) = delete;
    TControllerMailbox& operator=(const TControllerMailbox&) = delete;

    // Runs task on the controller thread and returns when it has run. On the controller thread
    // itself the task runs at once.
    void Call(std::function<void()> task);
    // Hands task over and returns at once.
    void Post(std::function<void()> task);
    bool OnControllerThread() const { return std::this_thread::get_id() == owner_; }

    // Signalled when there is something for RunReady to do: a task arrived or a timer changed.
    const TWakeup& Wakeup() const { return wakeup_; }
    // Controller thread: runs the tasks waiting now and the timers that are due. Returns how
    // long until the next timer is due; nullopt when no timer runs. May be called again from
    // inside a task (a dialog's own event loop).
    std::optional<TClock::duration> RunReady();
    // Controller thread: the same, without the answer.
    void Drain() { RunReady(); }
    // Controller thread: waits at most `most` for a task or a due timer, then runs what is
    // ready. For front ends without an event loop of their own.
    void RunOnce(TClock::duration most);
    // Controller thread: waits until a task arrives, then runs the waiting tasks. Used where no
    // event loop runs (shutting down).
    void WaitAndDrain();

  private:
    friend class TControllerTimer;
    struct TWaiter {
        std::condition_variable Done;
        bool Finished = false;
    };
    struct TEntry {
        std::function<void()> Task;
        TWaiter* Waiter;  // nullptr for a posted task
    };

    void Enqueue(TEntry entry);
    void RunTasks();
    std::optional<TClock::duration> RunTimers();
    // Timers register while they exist; controller thread only.
    void AddTimer(TControllerTimer* timer);
    void RemoveTimer(TControllerTimer* timer);
    void TimerChanged() { wakeup_.Signal(); }

    const std::thread::id owner_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<TEntry> queue_;
    bool wakePending_ = false;
    TWakeup wakeup_;
    std::vector<TControllerTimer*> timers_;
};

}  // namespace hsweep
