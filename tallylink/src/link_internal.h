// Library-internal values and services shared by the exchange, the port table and the
// transports. Nothing here is exported.
#ifndef TALLYLINK_LINK_INTERNAL_H
#define TALLYLINK_LINK_INTERNAL_H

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

#endif
