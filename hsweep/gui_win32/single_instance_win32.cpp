#include "single_instance_win32.h"

#include "main_window_win32.h"

namespace hsweep::win32 {

bool ActivateRunningWindow() {
    HWND running = FindWindowW(kMainWindowClass, nullptr);
    if (!running) return false;
    PostMessageW(running, kActivateMessage, 0, 0);
    // Windows lets a start that the user just made hand the foreground on.
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    AllowSetForegroundWindow(process);
    SetForegroundWindow(running);
    return true;
}

TSingleInstance::TSingleInstance()
    : starting_(CreateMutexW(nullptr, FALSE, L"Local\\Hostsweep Made by Velmora Software")) {}

TSingleInstance::~TSingleInstance() {
    Release();
    if (starting_) CloseHandle(starting_);
}

bool TSingleInstance::Claim() {
    // Only one start at a time looks for the window and makes one; the other waits until
    // that window is up, then finds it. A start that waited too long opens its own window
    // rather than none.
    if (starting_) {
        const DWORD waited = WaitForSingleObject(starting_, 20000);
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    if (ActivateRunningWindow()) {
        Release();
        return false;
    }
    return true;
}

void TSingleInstance::Release() {
    if (held_) ReleaseMutex(starting_);
    held_ = false;
}

}  // namespace hsweep::win32
