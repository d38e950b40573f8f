#include "serial_reset.h"

#include "gadget.h"
#include "link_internal.h"

int ResetSerialRecord(int h, const SerialDeviceOps& device) {
    FISdebug("ResetPort COM%d", h + 1);
    if (!HandleInRange(h)) {
        FISdebug("ResetPort Handler (%d) invalido", h);
        return -1;
    }
    Puerto& port = Puertos[h];
    const long rate = port.BaudRate;
    if (device.check(h)) device.close(h);
    if (port.IsGadget) {
        FISdebug("A resetear puerto USB gadget");
        GadgetTools::ResetGadgetSerialPort(static_cast<unsigned>(h + 1));
    }
    const int reopened = device.open(h + 1);
    if (reopened < 0) return reopened;
    return device.set_rate(h, rate);
}
