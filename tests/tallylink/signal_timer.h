// A signal that interrupts the process ten times a second, the way a caller's own timers and
// job-control handlers do: SIGALRM from an interval timer, caught by a handler that does
// nothing and installed without SA_RESTART, so that every blocking call it meets is
// interrupted. The old handler and timer come back when the object goes.
#ifndef TESTS_TALLYLINK_SIGNAL_TIMER_H
#define TESTS_TALLYLINK_SIGNAL_TIMER_H

#include <signal.h>
#include <sys/time.h>

#include <atomic>

class SignalTimer {
  public:
    explicit SignalTimer(long interval_ms = 100) {
        struct sigaction action {};
        action.sa_handler = &SignalTimer::Caught;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART: interrupted calls fail with EINTR
        sigaction(SIGALRM, &action, &old_action_);
        itimerval timer{};
        timer.it_interval.tv_sec = interval_ms / 1000;
        timer.it_interval.tv_usec = (interval_ms % 1000) * 1000;
        timer.it_value = timer.it_interval;
        setitimer(ITIMER_REAL, &timer, &old_timer_);
    }
    ~SignalTimer() {
        setitimer(ITIMER_REAL, &old_timer_, nullptr);
        sigaction(SIGALRM, &old_action_, nullptr);
    }
    SignalTimer(const SignalTimer&) = delete;
    SignalTimer& operator=(const SignalTimer&) = delete;

    // Signals caught since the process started.
    static long Count() { return count_.load(); }

  private:
    static void Caught(int) { count_.fetch_add(1); }

    static inline std::atomic<long> count_{0};
    struct sigaction old_action_ {};
    itimerval old_timer_{};
};

#endif
