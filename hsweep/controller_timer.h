// A repeating timer of the controller thread (the auto-refresh of scans, a progress display):
// after each interval its OnTimeout runs on the controller thread, from the mailbox's
// RunReady. Made, started, stopped and destroyed on the controller thread only.
#pragma once

#include <chrono>
#include <functional>

#include "controller_mailbox.h"

namespace hsweep {

class TControllerTimer {
  public:
    explicit TControllerTimer(TControllerMailbox& mailbox, std::function<void()> onTimeout = {});
    ~TControllerTimer();
    TControllerTimer(const TControllerTimer&) = delete;
    TControllerTimer& operator=(const TControllerTimer&) = delete;

    std::function<void()> OnTimeout;

    // Milliseconds between two timeouts; 0 fires on every turn of the loop. Takes effect at
    // the next Start.
    void SetInterval(int ms) { interval_ = ms < 0 ? 0 : ms; }
    int Interval() const { return interval_; }
    // Starts the countdown afresh, also when the timer runs already.
    void Start();
    void Stop();
    bool IsActive() const { return active_; }

  private:
    friend class TControllerMailbox;

    TControllerMailbox& mailbox_;
    int interval_ = 0;
    bool active_ = false;
    TControllerMailbox::TClock::time_point due_{};
};

}  // namespace hsweep
