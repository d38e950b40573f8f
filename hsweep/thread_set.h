// The threads of the scan phases. A thread runs its body, hands its own reaping to the
// controller thread and ends; the controller joins it there. The owner waits for all of them
// before it goes away, serving their hand-overs meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <thread>

#include "controller_mailbox.h"

namespace hsweep {

class TThreadSet {
  public:
    explicit TThreadSet(TControllerMailbox& mailbox) : mailbox_(mailbox) {}
    ~TThreadSet() { WaitAll(); }

    // Starts body on a new thread; std::system_error when the system refuses one.
    void Start(std::function<void()> body);
    size_t Running() const { return threads_.size(); }
    // Controller thread: returns when every thread has ended.
    void WaitAll();

  private:
    void Reap(uint64_t id);

    TControllerMailbox& mailbox_;
    std::map<uint64_t, std::thread> threads_;  // controller thread only
    uint64_t nextId_ = 0;
};

}  // namespace hsweep
