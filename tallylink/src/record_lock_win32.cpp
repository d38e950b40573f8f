// The record lock on Windows: a system semaphore (count 1) per record, published in the
// record's Semaphore by its first exchange, so a caller that reads the table sees a real
// handle. Work on the device (DeviceHold) takes the same semaphore before any exchange ran,
// without publishing it. The thread holding it is kept beside the table, so that a call back
// into the library from that thread is refused instead of waiting for itself.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "link_internal.h"
#include "record_lock.h"

namespace {

std::mutex creation_lock;
HANDLE record_semaphores[TALLY_PORT_COUNT];
std::atomic<DWORD> lock_owner[TALLY_PORT_COUNT];

// The record's semaphore, created on first use; null when the system refused one.
HANDLE SemaphoreFor(int handle) {
    std::lock_guard<std::mutex> guard(creation_lock);
    if (record_semaphores[handle] == nullptr)
        record_semaphores[handle] = CreateSemaphoreA(nullptr, 1, 1, nullptr);
    return record_semaphores[handle];
}

HANDLE PublishedSemaphore(int handle) {
    std::lock_guard<std::mutex> guard(creation_lock);
    return static_cast<HANDLE>(Puertos[handle].Semaphore);
}

// 0 when taken; -1 when held by this thread, or busy and `wait` is false. A wait runs in
// slices with the idle handler between them.
int Take(HANDLE semaphore, int handle, bool wait) {
    const DWORD self = GetCurrentThreadId();
    if (lock_owner[handle].load() == self) return -1;
    DWORD rc = WaitForSingleObject(semaphore, wait ? kLockWaitSliceMs : 0);
    while (wait && rc == WAIT_TIMEOUT) {
        if (IdleHandlerFn idle = LoadSetting(IdleHandler)) idle(handle);
        rc = WaitForSingleObject(semaphore, kLockWaitSliceMs);
    }
    if (rc != WAIT_OBJECT_0) return -1;
    lock_owner[handle].store(self);
    return 0;
}

void Give(HANDLE semaphore, int handle) {
    lock_owner[handle].store(0);
    ReleaseSemaphore(semaphore, 1, nullptr);
}

}  // namespace

bool EnsureRecordLock(int handle) {
    HANDLE semaphore = SemaphoreFor(handle);
    if (semaphore == nullptr) return false;
    std::lock_guard<std::mutex> guard(creation_lock);
    Puertos[handle].Semaphore = semaphore;
    return true;
}

int CheckAtomic(int handle) {
    HANDLE semaphore = PublishedSemaphore(handle);
    if (semaphore == nullptr) {
        FISdebug("Semáforo de exclusión aún no creado");
        return -1;
    }
    return Take(semaphore, handle, LoadSetting(BusyWaitingIsOn) != 0);
}

void EndAtomic(int handle) {
    HANDLE semaphore = PublishedSemaphore(handle);
    if (semaphore != nullptr) Give(semaphore, handle);
}

bool RecordHasLock(int handle) {
    return PublishedSemaphore(handle) != nullptr;
}

DeviceHold::DeviceHold(int handle) : handle_(handle), taken_(false) {
    HANDLE semaphore = SemaphoreFor(handle);
    taken_ = semaphore != nullptr && Take(semaphore, handle, true) == 0;
}

DeviceHold::~DeviceHold() {
    if (taken_) Give(record_semaphores[handle_], handle_);
}
