#include <windows.h>

#include <atomic>

#include "stop_signal.h"

namespace {
std::atomic<bool> stop_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// Ctrl+C, Ctrl+Break and the console window closing are the Windows stop signals. The handler
// runs on a thread of its own; the servers see the flag within their polling slice.
BOOL WINAPI OnConsoleControl(DWORD) {
    stop_requested.store(true);
    return TRUE;
}
}  // namespace

void InstallStopSignals() {
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

bool StopRequested() {
    return stop_requested.load();
}
