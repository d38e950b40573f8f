// Library-internal values and services shared by the exchange, the port table and the
// transports. Nothing here is exported.
#ifndef TALLYLINK_LINK_INTERNAL_H
#define TALLYLINK_LINK_INTERNAL_H

#include <type_traits>

#include "tallylink.h"

// One time-stamped line in the diagnostic log, when a log file is set.
void FISdebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prepares the port table on the first open of any kind (every ComHandle closed).
void PortInitialization();

// Baud rate of every serial open (never changed).
extern long Baud;

// Attempts per command of the exchange.
extern int CommandRetries;

// Called between the 200 ms slices of a busy wait; may be null.
extern IdleHandlerFn IdleHandler;

// Process-wide settings are plain shared values that callers may write at any time; the library
// reads and writes them through these so that a concurrent change is never a data race.
template <typename T>
inline std::remove_cv_t<T> LoadSetting(const T& value) {
    return __atomic_load_n(&value, __ATOMIC_RELAXED);
}
template <typename T, typename V>
inline void StoreSetting(T& value, V v) {
    __atomic_store_n(&value, static_cast<std::remove_cv_t<T>>(v), __ATOMIC_RELAXED);
}

// Set while CloseComFiscal waits for an exchange on the record to end.
bool RecordIsClosing(int handle);

// Abort flag of a record: written by Abort from any thread, polled by the exchange. A close
// from another thread ends the exchange the same way.
inline bool AbortIsRequested(const Puerto& p) {
    return LoadSetting(p.AbortRequested) != 0 || RecordIsClosing(static_cast<int>(&p - Puertos));
}

// True for 0 <= handle < TALLY_PORT_COUNT.
inline bool HandleInRange(int handle) {
    return handle >= 0 && handle < TALLY_PORT_COUNT;
}

// The record has been opened at least once (its operations are installed), whatever its
// device handle holds now; the handle must be in range.
bool RecordIsInitialised(int handle);
// The checks of the entry points that answer -2: the handle in range ("Error PortNumber %d")
// and the record initialised ("Puerto no inicializado (%d)"); 0, or -2 after logging.
int CheckRecordAccess(int handle);

// Record lock (see record_lock.cpp). 0 = taken, -1 = refused.
int CheckAtomic(int handle);
void EndAtomic(int handle);
// Creates the record's lock on its first exchange; false when that failed.
bool EnsureRecordLock(int handle);
// Whether a first exchange has created the record's lock.
bool RecordHasLock(int handle);

void SetOpenMode(int handle, int mode);
void CleanUp();

void SendStatPrnLocal(int handle);

#endif
