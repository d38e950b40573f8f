// Runs an engine mailbox (its hand-overs and timers) from the Qt event loop of the thread that
// owns it: a socket notifier on the mailbox's wake-up and a timer for its next due time.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "controller_mailbox.h"

namespace hsweep::gui {

class TMailboxPump : public QObject {
    Q_OBJECT
  public:
    // The mailbox must outlive the pump; both live on the thread that makes them.
    explicit TMailboxPump(TControllerMailbox& mailbox, QObject* parent = nullptr);

  private:
    void Run();

    TControllerMailbox& mailbox_;
    QSocketNotifier notifier_;
    QTimer due_;
};

}  // namespace hsweep::gui
