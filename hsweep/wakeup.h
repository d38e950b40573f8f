// Wakes a waiting thread (the controller thread's event loop, a worker waiting for a reply) from
// any thread: a byte in a pipe that the waiting side watches. No memory crosses threads through
// it, so the hand-over it serves stays visible to ThreadSanitizer. Signal is safe in a signal
// handler.
#pragma once

#include <chrono>

namespace hsweep {

class TWakeup {
  public:
    TWakeup();  // std::system_error when no pipe can be made
    ~TWakeup();
    TWakeup(const TWakeup&) = delete;
    TWakeup& operator=(const TWakeup&) = delete;

    // The descriptor that becomes readable after Signal.
    int ReadDescriptor() const { return read_; }
    // Any thread, and signal handlers.
    void Signal() const;
    // The watching thread: takes back every signal so far.
    void Clear();
    // Any thread: waits until a signal (which stays) or the deadline; true when signalled.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

  private:
    int read_ = -1;
    int write_ = -1;
};

}  // namespace hsweep
