#include "controller_engine_win32.h"

#include <windows.h>

#include <chrono>
#include <climits>

namespace hsweep::win32 {

TControllerEngine::TControllerEngine(TScanView& view, TOptionsSetting& settings, TNetProbes& probes)
    : controller_(view, settings, probes) {}

TControllerEngine::~TControllerEngine() {
    StopWatching();
}

void TControllerEngine::DeliverTo(void* window, unsigned message) {
    StopWatching();
    {
        std::lock_guard lock(mutex_);
        window_ = window;
        message_ = message;
        stopping_ = false;
        posted_ = false;
    }
    watcher_ = std::thread([this] { Watch(); });
}

void TControllerEngine::StopWatching() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ran_.notify_all();
    if (watcher_.joinable()) watcher_.join();
}

void TControllerEngine::Watch() {
    const TWakeup& wakeup = controller_.Mailbox().Wakeup();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // The window has not run the mailbox since the last message: one is enough.
            ran_.wait(lock, [this] { return stopping_ || !posted_; });
            if (stopping_) return;
        }
        // Woken now and then to see whether the window is going away.
        if (!wakeup.WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(250)))
            continue;
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        posted_ = PostMessageW(static_cast<HWND>(window_), message_, 0, 0) != 0;
        // A window that is gone takes no message; the watcher waits for the next wake-up.
        if (!posted_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::optional<int> TControllerEngine::RunHandOvers() {
    {
        std::lock_guard lock(mutex_);
        posted_ = false;
    }
    ran_.notify_all();
    const auto next = controller_.Mailbox().RunReady();
    if (!next) return std::nullopt;
    // Rounded up, so that the timer does not fire a moment early and spin.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next).count();
    return static_cast<int>(std::min<long long>(ms, INT_MAX));
}

}  // namespace hsweep::win32
