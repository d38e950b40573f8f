// The record lock on Windows: the record's Semaphore is a system semaphore (count 1), so a
// caller that reads the table sees a real handle. The thread holding it is kept beside the
// table, so that a call back into the library from that thread is refused instead of waiting
// for itself.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "link_internal.h"
#include "record_lock.h"

namespace {

std::mutex creation_lock;
std::atomic<DWORD> lock_owner[TALLY_PORT_COUNT];

HANDLE SemaphoreOf(int handle) {
    std::lock_guard<std::mutex> guard(creation_lock);
    return static_cast<HANDLE>(Puertos[handle].Semaphore);
}

// Busy waiting: the wait runs in slices with the idle handler between them.
bool WaitInSlices(HANDLE semaphore, int handle) {
    for (;;) {
        const DWORD rc = WaitForSingleObject(semaphore, kLockWaitSliceMs);
        if (rc == WAIT_OBJECT_0) return true;
        if (rc != WAIT_TIMEOUT) return false;
        if (IdleHandlerFn idle = LoadSetting(IdleHandler)) idle(handle);
    }
}

}  // namespace

bool EnsureRecordLock(int handle) {
    std::lock_guard<std::mutex> guard(creation_lock);
    if (Puertos[handle].Semaphore != nullptr) return true;
    HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 1, nullptr);
    if (semaphore == nullptr) return false;
    Puertos[handle].Semaphore = semaphore;
    return true;
}

int CheckAtomic(int handle) {
    HANDLE semaphore = SemaphoreOf(handle);
    if (semaphore == nullptr) {
        FISdebug("Semáforo de exclusión aún no creado");
        return -1;
    }
    const DWORD self = GetCurrentThreadId();
    if (lock_owner[handle].load() == self) return -1;
    const bool taken = LoadSetting(BusyWaitingIsOn) != 0
                           ? WaitInSlices(semaphore, handle)
                           : WaitForSingleObject(semaphore, 0) == WAIT_OBJECT_0;
    if (!taken) return -1;
    lock_owner[handle].store(self);
    return 0;
}

void EndAtomic(int handle) {
    HANDLE semaphore = SemaphoreOf(handle);
    if (semaphore == nullptr) return;
    lock_owner[handle].store(0);
    ReleaseSemaphore(semaphore, 1, nullptr);
}

bool RecordHasLock(int handle) {
    return SemaphoreOf(handle) != nullptr;
}
