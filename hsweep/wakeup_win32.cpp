// The wake-up on Windows: a manual-reset event. Its handle, as an int, is the descriptor that the
// platform's waits watch (a kernel handle always fits in 32 bits, also in a 64-bit process).
// SetEvent is safe from the console's control handler, which runs on a thread of its own.
#include <windows.h>

#include <system_error>

#include "wakeup.h"

namespace hsweep {
namespace {

HANDLE EventOf(int descriptor) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(descriptor));
}

}  // namespace

TWakeup::TWakeup() {
    HANDLE event = CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr);
    if (!event) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "cannot make the wake-up event");
    }
    read_ = static_cast<int>(reinterpret_cast<intptr_t>(event));
}

TWakeup::~TWakeup() {
    CloseHandle(EventOf(read_));
}

void TWakeup::Signal() const {
    SetEvent(EventOf(read_));
}

void TWakeup::Clear() {
    ResetEvent(EventOf(read_));
}

bool TWakeup::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // A wait shorter than INFINITE, repeated until the deadline for very long ones.
        const DWORD wait = left <= 0            ? 0
                           : left >= 0x7FFFFFFF ? 0x7FFFFFFF
                                                : static_cast<DWORD>(left);
        const DWORD result = WaitForSingleObject(EventOf(read_), wait);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_TIMEOUT || left <= 0) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
}

}  // namespace hsweep
