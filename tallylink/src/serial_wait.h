// Waiting for a serial device. While busy waiting is on, a wait runs in 200 ms slices; between
// slices it calls the registered idle handler and ends early once the record's AbortRequested
// is set, so that an abort (from the idle handler or from another thread) ends it within one
// slice. With busy waiting off it is one uninterrupted wait.
#ifndef TALLYLINK_SERIAL_WAIT_H
#define TALLYLINK_SERIAL_WAIT_H

#include "deadline.h"

enum class WaitFor { kReadable, kWritable };

enum class WaitOutcome {
    kReady,        // the device can be read or written
    kTimedOut,     // the deadline passed first
    kAborted,      // AbortRequested was set on the record
    kDeviceError,  // the device reported an error or hung up
};

constexpr int kSerialWaitSliceMs = 200;

WaitOutcome WaitForDevice(int handle, int fd, WaitFor what, const Deadline& deadline);

#endif
