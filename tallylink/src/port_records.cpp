#include "port_records.h"

#include <atomic>
#include <mutex>

#include "diagnostic_log.h"

Puerto Puertos[TALLY_PORT_COUNT];

namespace {

std::once_flag records_prepared;

// Set while CloseComFiscal waits for the record's exchange to end.
std::atomic<bool> closing[TALLY_PORT_COUNT];

}  // namespace

void PortInitialization() {
    std::call_once(records_prepared, [] {
        for (Puerto& p : Puertos) p.ComHandle = TALLY_CLOSED_HANDLE;
    });
}

bool RecordIsInitialised(int handle) {
    // Opened at least once: the operations are installed. The device handle is no test here:
    // 0 is a valid descriptor (a service runs with standard input closed), and a serial record
    // whose device was closed again (TALLY_CLOSED_HANDLE) still counts, so that its operations
    // report the closed device and can bring it back.
    return LoadSetting(Puertos[handle].Close) != nullptr;
}

bool RecordIsClosing(int handle) {
    return closing[handle].load(std::memory_order_relaxed);
}

void SetRecordClosing(int handle, bool on) {
    closing[handle].store(on);
}

int CheckRecordAccess(int handle) {
    if (!HandleInRange(handle)) {
        FISdebug("Error PortNumber %d", handle);
        return -2;
    }
    if (!RecordIsInitialised(handle)) {
        FISdebug("Puerto no inicializado (%d)", handle);
        return -2;
    }
    return 0;
}
