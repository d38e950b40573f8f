// Entry points built on the exchange: printer initialisation, the baud-rate search and the
// baud-rate change.
#include "framing.h"
#include "link_internal.h"
#include "platform.h"
#include "record_lock.h"
#include "serial.h"

int InitFiscal(int handle) {
    FISdebug("Entro en InitFiscal");
    if (!HandleInRange(handle)) {
        FISdebug("Puerto erróneo (%d)", handle);
        return -1;
    }
    if (!RecordIsInitialised(handle)) {
        FISdebug("Puerto no inicializado (%d)", handle);
        return -7;
    }
    FISdebug("Init Status Request #1:");
    if (MandaPaqueteFiscal(handle, "*") < 0) FISdebug("Error en primer intento");
    if (AbortIsRequested(Puertos[handle])) {
        FISdebug("InitFiscal abortado");
        return -10;
    }
    IncrementPacketNumber(handle);
    FISdebug("Init Status Request #2:");
    return MandaPaqueteFiscal(handle, "*");
}

int SearchPrn(int handle) {
    static const long kRates[] = {9600, 115200, 57600, 38400, 19200, 4800, 2400, 1200};
    int saved = SetCommandRetries(1);
    long found = 0;
    for (long rate : kRates) {
        CambiarVelocidad(handle, rate);
        platform::SleepMilliseconds(500);
        if (MandaPaqueteFiscal(handle, "*") == 0) {
            found = rate;
            break;
        }
    }
    SetCommandRetries(saved);
    if (found == 0) {
        FISdebug("El controlador fiscal NO fue encontrado !");
        return -1;
    }
    FISdebug("Controlador fiscal detectado a %ld baudios", found);
    return static_cast<int>(found);
}

// A speed change waits for a running exchange on the record: changing the line under it
// would garble the exchange, and a failed change must not pull the device from under it.
int CambiarVelocidad(int handle, long baud) {
    if (!HandleInRange(handle)) return SetBaudRate(handle, baud);
    DeviceHold hold(handle);
    return SetBaudRate(handle, baud);
}
