#include "net/handle_wait_win32.h"

namespace hsweep::net {

HANDLE WakeEvent(int wake) {
    return wake == -1 ? nullptr : reinterpret_cast<HANDLE>(static_cast<intptr_t>(wake));
}

bool IsWoken(int wake) {
    const HANDLE event = WakeEvent(wake);
    return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

WaitOutcome WaitForObject(HANDLE object, const Deadline& deadline, int wake) {
    const HANDLE wakeEvent = WakeEvent(wake);
    const HANDLE objects[2] = {object, wakeEvent};
    const DWORD count = wakeEvent ? 2 : 1;
    for (;;) {
        const int left = deadline.RemainingMs();
        // Waits of any length, in pieces shorter than INFINITE.
        const DWORD slice = left >= 0x7FFFFFFF ? 0x7FFFFFFE : static_cast<DWORD>(left);
        const DWORD result = WaitForMultipleObjects(count, objects, FALSE, slice);
        if (result == WAIT_OBJECT_0) return WaitOutcome::Ready;
        if (result == WAIT_OBJECT_0 + 1) return WaitOutcome::Woken;
        if (result != WAIT_TIMEOUT) return WaitOutcome::Failed;
        if (deadline.Passed()) return WaitOutcome::TimedOut;
    }
}

}  // namespace hsweep::net
