// The end of a bounded wait, for the loops that wait in slices (a signal, or a datagram that
// is not the awaited one, ends a slice early).
#pragma once

#include <chrono>
#include <cstdint>

namespace hsweep::net {

class Deadline {
  public:
    // A time-out of 0 or less has already passed.
    explicit Deadline(int timeout_ms)
        : end_(Clock::now() + std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 0)) {}

    // Nanoseconds left, 0 once passed.
    int64_t RemainingNs() const {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(end_ - Clock::now());
        return left.count() > 0 ? left.count() : 0;
    }
    // Milliseconds left, rounded up so that a wait of that length does not end early.
    int RemainingMs() const { return static_cast<int>((RemainingNs() + 999'999) / 1'000'000); }
    bool Passed() const { return RemainingNs() == 0; }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point end_;
};

}  // namespace hsweep::net
