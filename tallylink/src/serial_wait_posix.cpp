// poll()-based waits on a serial device, sliced for busy waiting.
#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "link_internal.h"
#include "serial_wait.h"

namespace {

// Runs the caller's idle handler between two slices and says whether the wait should end.
bool SliceEndsWait(int handle) {
    if (AbortIsRequested(Puertos[handle])) return true;
    const IdleHandlerFn idle = LoadSetting(IdleHandler);
    if (idle != nullptr) idle(handle);
    return AbortIsRequested(Puertos[handle]);
}

}  // namespace

WaitOutcome WaitForDevice(int handle, int fd, WaitFor what, const Deadline& deadline) {
    const short wanted = what == WaitFor::kReadable ? POLLIN : POLLOUT;
    for (;;) {
        const int remaining = deadline.RemainingMs();
        if (remaining == 0) return WaitOutcome::kTimedOut;
        const bool sliced = LoadSetting(BusyWaitingIsOn) != 0;
        int slice = remaining;
        if (sliced)
            slice = remaining < 0 ? kSerialWaitSliceMs : std::min(remaining, kSerialWaitSliceMs);
        pollfd watch{fd, wanted, 0};
        const int ready = poll(&watch, 1, slice);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return WaitOutcome::kDeviceError;
        }
        if (ready > 0) {
            if ((watch.revents & wanted) != 0) return WaitOutcome::kReady;
            return WaitOutcome::kDeviceError;
        }
        if (sliced && SliceEndsWait(handle)) return WaitOutcome::kAborted;
    }
}
