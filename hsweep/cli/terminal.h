// The terminal around hsweep-cli: whether standard error is one, and Ctrl+C or SIGTERM.
#pragma once

#include "wakeup.h"

namespace hsweep::cli {

bool StandardErrorIsTerminal();

// Catches the first SIGINT or SIGTERM from its construction on: Take reports it (once), and
// the wake-up given to WakeOn is signalled so that a loop waiting on it looks at once. A
// second signal ends the program as usual. One per process.
class TInterruptCatcher {
  public:
    TInterruptCatcher();
    ~TInterruptCatcher();
    TInterruptCatcher(const TInterruptCatcher&) = delete;
    TInterruptCatcher& operator=(const TInterruptCatcher&) = delete;

    // wake (nullptr: none) must outlive the catcher or be replaced first.
    void WakeOn(const TWakeup* wake);
    // True once after a signal came.
    bool Take();
};

}  // namespace hsweep::cli
