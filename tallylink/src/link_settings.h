// The process-wide settings of the library: the exported ones callers may read and write
// directly (tallylink.h) and the internal ones behind their setters. Everything else in the
// library reads them from here, below the port table and the transports, so that no part has
// to reach up into the code that opens links.
#ifndef TALLYLINK_LINK_SETTINGS_H
#define TALLYLINK_LINK_SETTINGS_H

#include <type_traits>

#include "tallylink.h"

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

#endif
