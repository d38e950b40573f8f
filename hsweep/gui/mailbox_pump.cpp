#include "mailbox_pump.h"

#include <chrono>
#include <climits>

namespace hsweep::gui {

TMailboxPump::TMailboxPump(TControllerMailbox& mailbox, QObject* parent)
    : QObject(parent),
      mailbox_(mailbox),
      notifier_(mailbox.Wakeup().ReadDescriptor(), QSocketNotifier::Read) {
    due_.setSingleShot(true);
    connect(&notifier_, &QSocketNotifier::activated, this, &TMailboxPump::Run);
    connect(&due_, &QTimer::timeout, this, &TMailboxPump::Run);
    // Timers started before the pump existed.
    Run();
}

void TMailboxPump::Run() {
    const auto next = mailbox_.RunReady();
    if (!next) {
        due_.stop();
        return;
    }
    // Rounded up, so that the timer does not fire a moment early and spin.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next).count();
    due_.start(static_cast<int>(std::min<long long>(ms, INT_MAX)));
}

}  // namespace hsweep::gui
