// What both platforms' interrupt catchers share: the flag that the handler raises and the
// wake-up it signals. The handler is a signal handler on POSIX and a thread of the console's
// on Windows, so both sides are lock-free atomics, and TWakeup::Signal is safe there.
#include <atomic>

#include "terminal.h"

namespace hsweep::cli {
namespace {

std::atomic<bool> interrupted{false};
std::atomic<const TWakeup*> interruptWake{nullptr};

}  // namespace

void NoteInterrupt() {
    interrupted = true;
    if (const TWakeup* wake = interruptWake.load()) wake->Signal();
}

void TInterruptCatcher::WakeOn(const TWakeup* wake) {
    interruptWake = wake;
}

bool TInterruptCatcher::Take() {
    return interrupted.exchange(false);
}

}  // namespace hsweep::cli
