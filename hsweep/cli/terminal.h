// The terminal around hsweep-cli: whether standard error is one, and Ctrl+C or SIGTERM.
#pragma once

#include "wakeup.h"

namespace hsweep::cli {

bool StandardErrorIsTerminal();

// Catches the first SIGINT or SIGTERM (on Windows: Ctrl+C, Ctrl+Break or the console's
// closing) from its construction on: Take reports it (once), and the wake-up given to WakeOn
// is signalled so that a loop waiting on it looks at once. A second one ends the program as
// usual. One per process.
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

// For the platform's handler: records the interrupt for Take and signals the wake-up. Safe in
// a signal handler and on any thread.
void NoteInterrupt();

}  // namespace hsweep::cli
