// The records of the port table (`Puertos`, exported) and the state of a record that every part
// of a link reads: whether it is in range, opened, being closed or asked to abort. The port
// table's entry points change the records; the exchange and the transports only read this
// state, from here, below all of them.
#ifndef TALLYLINK_PORT_RECORDS_H
#define TALLYLINK_PORT_RECORDS_H

#include "link_settings.h"
#include "tallylink.h"

// Prepares the records on the first open of any kind (every ComHandle closed).
void PortInitialization();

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

// Set while CloseComFiscal waits for an exchange on the record to end.
bool RecordIsClosing(int handle);
void SetRecordClosing(int handle, bool closing);

// Abort flag of a record: written by Abort from any thread, polled by the exchange. A close
// from another thread ends the exchange the same way.
inline bool AbortIsRequested(const Puerto& p) {
    return LoadSetting(p.AbortRequested) != 0 || RecordIsClosing(static_cast<int>(&p - Puertos));
}

#endif
