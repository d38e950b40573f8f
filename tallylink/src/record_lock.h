// The exclusion lock of a record, shared by MandaPaqueteFiscal, UltimaRespuesta and
// UltimoStatus. While busy waiting is on, a caller waits for the lock in 200 ms slices and
// runs the idle handler between slices; otherwise a busy lock is refused at once. A thread
// that already holds the lock (a keep-alive or idle handler calling back into the library)
// is refused at once instead of waiting for itself.
#ifndef TALLYLINK_RECORD_LOCK_H
#define TALLYLINK_RECORD_LOCK_H

#include <condition_variable>
#include <mutex>
#include <thread>

class RecordLock {
  public:
    // 0 when taken; -1 when refused (held by this thread, or busy and `wait` is false).
    int Acquire(bool wait, int handle);
    void Release();

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::thread::id owner_;
};

// Holds a record's lock for work on its device that must not overlap an exchange: closing it,
// opening it, changing its speed, sending a lone byte. It waits for a running exchange
// whatever the busy-waiting mode (the idle handler runs between slices as for any lock wait);
// on the thread that already holds the lock (a keep-alive or idle handler calling back into
// the library) the work runs at once, inside that thread's exchange.
class DeviceHold {
  public:
    explicit DeviceHold(int handle);
    ~DeviceHold();
    DeviceHold(const DeviceHold&) = delete;
    DeviceHold& operator=(const DeviceHold&) = delete;

  private:
    int handle_;
    bool taken_;
};

// The lock of record `handle` as the exchange and the answer readers use it. 0 = taken,
// -1 = refused.
int CheckAtomic(int handle);
void EndAtomic(int handle);
// Creates the record's lock on its first exchange; false when that failed.
bool EnsureRecordLock(int handle);
// Whether a first exchange has created the record's lock.
bool RecordHasLock(int handle);

// Slice of a lock wait between two calls of the idle handler (the transports slice their own
// waits the same way).
constexpr int kLockWaitSliceMs = 200;

#endif
