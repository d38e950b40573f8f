// How long a connection has brought nothing, against the server's idle time-out.
#ifndef TALLYSIM_IDLE_CLOCK_H
#define TALLYSIM_IDLE_CLOCK_H

#include <chrono>

class IdleClock {
  public:
    // A time-out of 0 or less never expires.
    explicit IdleClock(long timeout_ms) : timeout_(timeout_ms) { Touch(); }
    // Something happened on the connection: the idle time starts again.
    void Touch() { last_ = std::chrono::steady_clock::now(); }
    bool Expired() const {
        return timeout_.count() > 0 && std::chrono::steady_clock::now() - last_ >= timeout_;
    }

  private:
    std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point last_;
};

#endif
