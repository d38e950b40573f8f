#include "controller_mailbox.h"

#include <QThread>

namespace hsweep {

TControllerMailbox::TControllerMailbox()
    : notifier_(wakeup_.ReadDescriptor(), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &TControllerMailbox::Drain);
}

void TControllerMailbox::Call(std::function<void()> task) {
    if (QThread::currentThread() == thread()) {
        task();
        return;
    }
    TWaiter waiter;
    Enqueue({std::move(task), &waiter});
    std::unique_lock lock(mutex_);
    waiter.Done.wait(lock, [&] { return waiter.Finished; });
}

void TControllerMailbox::Post(std::function<void()> task) {
    Enqueue({std::move(task), nullptr});
}

void TControllerMailbox::Enqueue(TEntry entry) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(entry));
        wake = !wakePending_;
        wakePending_ = true;
    }
    arrived_.notify_one();
    if (wake) wakeup_.Signal();
}

void TControllerMailbox::Drain() {
    wakeup_.Clear();
    std::deque<TEntry> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        // Tasks that arrive while this batch runs (even in a nested event loop) post a new wake.
        wakePending_ = false;
    }
    for (auto& entry : batch) {
        try {
            entry.Task();
        } catch (...) {
            // A waiting worker must be released whatever the task did; controller operations
            // report their own errors to the view.
        }
        if (entry.Waiter) {
            std::lock_guard lock(mutex_);
            entry.Waiter->Finished = true;
            entry.Waiter->Done.notify_one();
        }
    }
}

void TControllerMailbox::WaitAndDrain() {
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return !queue_.empty(); });
    }
    Drain();
}

}  // namespace hsweep
