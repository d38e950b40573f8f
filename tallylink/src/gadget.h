// USB serial gadget detection and restart.
#ifndef TALLYLINK_GADGET_H
#define TALLYLINK_GADGET_H

namespace GadgetTools {
// True when the device behind COM `port` is the USB serial gadget.
bool IsGadgetSerialPort(unsigned int port);
// True when the gadget behind COM `port` was found and restarted.
bool ResetGadgetSerialPort(unsigned int port);
}  // namespace GadgetTools

#endif
