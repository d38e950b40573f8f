// A point in time that a wait may not pass, or none. Every wait of the library that can be
// cut short (by a slice, by a signal) computes what is left from one of these instead of
// adding up the slices it thinks it waited.
#ifndef TALLYLINK_DEADLINE_H
#define TALLYLINK_DEADLINE_H

#include <chrono>

class Deadline {
  public:
    static Deadline After(unsigned milliseconds);
    static Deadline Never() { return Deadline(); }
    // Milliseconds left (0 when passed), or -1 when there is no limit.
    int RemainingMs() const;

  private:
    Deadline() = default;
    bool limited_ = false;
    std::chrono::steady_clock::time_point end_{};
};

#endif
