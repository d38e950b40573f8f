// The hand-over from worker threads to the controller thread (the Qt thread this object lives
// in). A worker hands a task over and, with Call, waits until it has run; the controller thread
// runs every waiting task in one batch per wake-up, so a busy sweep costs one event per batch
// rather than one per address. All state is guarded by standard mutexes, which keeps the
// hand-over visible to ThreadSanitizer; the wake-up is a pipe byte, not a Qt event.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "wakeup.h"

namespace hsweep {

class TControllerMailbox : public QObject {
    Q_OBJECT
  public:
    // Lives on the thread that makes it: the controller thread.
    TControllerMailbox();
    // Runs task on the controller thread and returns when it has run. On the controller thread
    // itself the task runs at once.
    void Call(std::function<void()> task);
    // Hands task over and returns at once.
    void Post(std::function<void()> task);
    // Controller thread: runs the tasks waiting now.
    void Drain();
    // Controller thread: waits until a task arrives, then runs the waiting tasks. Used where no
    // event loop runs (shutting down).
    void WaitAndDrain();

  private:
    struct TWaiter {
        std::condition_variable Done;
        bool Finished = false;
    };
    struct TEntry {
        std::function<void()> Task;
        TWaiter* Waiter;  // nullptr for a posted task
    };

    void Enqueue(TEntry entry);

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<TEntry> queue_;
    bool wakePending_ = false;
    TWakeup wakeup_;
    QSocketNotifier notifier_;
};

}  // namespace hsweep
