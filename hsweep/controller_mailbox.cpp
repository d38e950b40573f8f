#include "controller_mailbox.h"

#include <algorithm>

#include "controller_timer.h"

namespace hsweep {

TControllerMailbox::TControllerMailbox() : owner_(std::this_thread::get_id()) {}

void TControllerMailbox::Call(std::function<void()> task) {
    if (OnControllerThread()) {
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

std::optional<TControllerMailbox::TClock::duration> TControllerMailbox::RunReady() {
    RunTasks();
    return RunTimers();
}

void TControllerMailbox::RunTasks() {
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

std::optional<TControllerMailbox::TClock::duration> TControllerMailbox::RunTimers() {
    // A timeout may start, stop, make or destroy timers: each due one is looked up again
    // before it runs, and each runs at most once per call.
    const auto now = TClock::now();
    std::vector<TControllerTimer*> due;
    for (TControllerTimer* timer : timers_) {
        if (timer->active_ && timer->due_ <= now) due.push_back(timer);
    }
    for (TControllerTimer* timer : due) {
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (!timer->active_ || timer->due_ > now) continue;
        timer->due_ = std::max(timer->due_ + std::chrono::milliseconds(timer->interval_), now);
        if (timer->OnTimeout) timer->OnTimeout();
    }
    std::optional<TClock::duration> next;
    const auto after = TClock::now();
    for (const TControllerTimer* timer : timers_) {
        if (!timer->active_) continue;
        const auto left = std::max(timer->due_ - after, TClock::duration::zero());
        if (!next || left < *next) next = left;
    }
    return next;
}

void TControllerMailbox::RunOnce(TClock::duration most) {
    auto next = RunTimers();
    const auto wait = next ? std::min(*next, most) : most;
    wakeup_.WaitUntil(TClock::now() + wait);
    RunReady();
}

void TControllerMailbox::WaitAndDrain() {
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return !queue_.empty(); });
    }
    RunTasks();
}

void TControllerMailbox::AddTimer(TControllerTimer* timer) {
    timers_.push_back(timer);
}

void TControllerMailbox::RemoveTimer(TControllerTimer* timer) {
    std::erase(timers_, timer);
}

}  // namespace hsweep
