// Recovery of a serial record after a device failure: the port is closed, a USB gadget behind
// it restarted, and the device reopened at the rate it had. The device code of each platform
// recovers this way from inside its reads and writes, so the steps take the platform's device
// operations as arguments rather than calling up into the transport that uses that code.
#ifndef TALLYLINK_SERIAL_RESET_H
#define TALLYLINK_SERIAL_RESET_H

struct SerialDeviceOps {
    int (*check)(int handle);           // 1 when the record's device is open
    void (*close)(int handle);          // closes the record's device
    int (*open)(int port);              // opens COM port: the record index, or < 0
    int (*set_rate)(int handle, long);  // 0, or < 0
};

// The result of the reopen (< 0) or of restoring the rate; -1 for a handle out of range.
int ResetSerialRecord(int handle, const SerialDeviceOps& device);

#endif
