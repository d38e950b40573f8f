// One window per user: a start finds a running window by its class name, posts it the
// activation message, brings it to the front and ends. A per-session mutex keeps two starts
// at the same moment from both opening a window.
#pragma once

#include <windows.h>

namespace hsweep::win32 {

class TSingleInstance {
  public:
    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when this start is to open the window. False when a running window was asked to
    // come to the front (this start then ends).
    bool Claim();
    // The window is up (or gone): a later start looks for it by its class.
    void Release();

  private:
    HANDLE starting_ = nullptr;
    bool held_ = false;
};

// Asks the running window (if any) to come to the front; true when there was one.
bool ActivateRunningWindow();

}  // namespace hsweep::win32
