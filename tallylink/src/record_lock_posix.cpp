#include "record_lock.h"

#include <chrono>

#include "link_internal.h"

namespace {

// Locks live beside the table rather than in it: the record only points at its lock, so the
// exported layout stays a plain C struct and nothing is allocated when a lock is first used.
RecordLock record_locks[TALLY_PORT_COUNT];
std::mutex creation_lock;

}  // namespace

int RecordLock::Acquire(bool wait, int handle) {
    std::unique_lock<std::mutex> guard(mutex_);
    const auto self = std::this_thread::get_id();
    while (held_) {
        if (owner_ == self || !wait) return -1;
        if (released_.wait_for(guard, std::chrono::milliseconds(kLockWaitSliceMs)) ==
            std::cv_status::timeout) {
            IdleHandlerFn idle = LoadSetting(IdleHandler);
            if (idle != nullptr && held_) {
                guard.unlock();
                idle(handle);
                guard.lock();
            }
        }
    }
    held_ = true;
    owner_ = self;
    return 0;
}

void RecordLock::Release() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        held_ = false;
        owner_ = std::thread::id();
    }
    released_.notify_one();
}

bool EnsureRecordLock(int handle) {
    if (LoadSetting(Puertos[handle].Semaphore) != nullptr) return true;
    std::lock_guard<std::mutex> guard(creation_lock);
    if (Puertos[handle].Semaphore == nullptr)
        StoreSetting(Puertos[handle].Semaphore, &record_locks[handle]);
    return true;
}

// Once published the pointer never changes, so every exchange reads it without a lock.
static RecordLock* LockOf(int handle) {
    return static_cast<RecordLock*>(LoadSetting(Puertos[handle].Semaphore));
}

int CheckAtomic(int handle) {
    RecordLock* lock = LockOf(handle);
    if (lock == nullptr) {
        FISdebug("Semáforo de exclusión aún no creado");
        return -1;
    }
    return lock->Acquire(LoadSetting(BusyWaitingIsOn) != 0, handle);
}

void EndAtomic(int handle) {
    RecordLock* lock = LockOf(handle);
    if (lock != nullptr) lock->Release();
}

bool RecordHasLock(int handle) {
    return LockOf(handle) != nullptr;
}

// The lock object exists from the start; only the record's Semaphore pointer says whether an
// exchange ever ran, so holding it for the device does not publish it.
DeviceHold::DeviceHold(int handle)
    : handle_(handle), taken_(record_locks[handle].Acquire(true, handle) == 0) {}

DeviceHold::~DeviceHold() {
    if (taken_) record_locks[handle_].Release();
}
