#include "controller_timer.h"

namespace hsweep {

TControllerTimer::TControllerTimer(TControllerMailbox& mailbox, std::function<void()> onTimeout)
    : OnTimeout(std::move(onTimeout)), mailbox_(mailbox) {
    mailbox_.AddTimer(this);
}

TControllerTimer::~TControllerTimer() {
    mailbox_.RemoveTimer(this);
}

void TControllerTimer::Start() {
    active_ = true;
    due_ = TControllerMailbox::TClock::now() + std::chrono::milliseconds(interval_);
    // An event loop waiting for the previous due time must learn of the new one.
    mailbox_.TimerChanged();
}

void TControllerTimer::Stop() {
    active_ = false;
}

}  // namespace hsweep
