// The run state of one started scan, shared by the controller and the threads of that scan.
// A new start makes a new run, so threads of an earlier run that are still winding down only
// ever see their own (stopped) flags.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "wakeup.h"

namespace hsweep {

inline constexpr int kProgressMax = 10000;

struct TScanRun {
    std::atomic<bool> Scanning{false};    // the ping sweep may go on
    std::atomic<bool> InfoStop{false};    // stop request for the information phase
    std::atomic<bool> PortStop{false};    // stop request for the port phase
    std::atomic<uint64_t> NextOffset{0};  // claim counter of the ping workers
    std::atomic<int> Progress{0};         // 0..10000, not clamped
    // Addresses that ARP discovery could not ask (not on a directly connected subnet).
    std::atomic<uint64_t> NotAskedByArp{0};

    // Fixed before the workers start.
    uint32_t RangeFirst = 0;
    uint32_t RangeLast = 0;
    bool CustomList = false;
    bool ShowDeadRows = true;
    int IPTimeout = 2000;
    uint64_t ListEpoch = 0;

    int ActiveWorkers = 0;  // controller thread only

    // Signalled by Stop and never cleared, so that every worker waiting for an echo reply
    // wakes at once. Null when the system gave no pipe: a stop then waits for the time-out.
    std::unique_ptr<TWakeup> StopWakeup;

    void Stop() {
        Scanning = false;
        InfoStop = true;
        PortStop = true;
        if (StopWakeup) StopWakeup->Signal();
    }
};

}  // namespace hsweep
