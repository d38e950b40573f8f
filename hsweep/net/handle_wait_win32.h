// Waiting for one kernel object, bounded by a deadline and cut short by the scan's wake-up.
// Windows platform files only. A wake descriptor is the wake-up's event handle as an int
// (wakeup_win32.cpp), -1 for none.
#pragma once

#include <windows.h>

#include "net/deadline.h"

namespace hsweep::net {

enum class WaitOutcome { Ready, Woken, TimedOut, Failed };

// Waits until object is signalled, wake is signalled, or the deadline passes. A ready object
// wins over a wake that came at the same time.
WaitOutcome WaitForObject(HANDLE object, const Deadline& deadline, int wake);

// The wake-up's event of a wake descriptor; nullptr for none.
HANDLE WakeEvent(int wake);

// True when wake is a wake-up that has been signalled.
bool IsWoken(int wake);

}  // namespace hsweep::net
