// The serial transport: opens COM n, supplies the serial operations of a record, changes the
// baud rate and recovers from device errors. Handles are record indexes (COM n is n-1).
//
// Devices: COM n is the device com_device.h resolves. An open is exclusive: a device that
// another program holds gives -5. The record's LastError keeps the code of the last failed
// open: 2 (device not found), 5 (access denied or held elsewhere), else 1000 + errno.
//
// Errors: a read or write that fails on the device closes the port and reopens it at the rate
// it had (ResetPort); when the reopen fails with code 2 or 5, each later send tries again, so
// a device that comes back is picked up by the next command. Reads wait at most 2000 ms for a
// byte; waits are sliced as serial_wait.h says.
#ifndef TALLYLINK_SERIAL_H
#define TALLYLINK_SERIAL_H

// Record index n-1, -1 (bad number, configuration or open failure) or -5 (already open here,
// or held by another program).
int comOpen(int port);
// n-1 if COM n is open here, -7 if not, -1 if n is out of range.
int GetComHandle(int port);
void comClose(int handle);
int comSendByte(int handle, char byte);
int comSendCommand(int handle, const char* text);
int comGetByteTimed(int handle, char* byte);
int comBufferEmpty(int handle);
int SetBaudRate(int handle, long rate);
// 1 when 0 <= handle <= 1023 and the record's device is open.
int CheckPort(int handle);
int ResetPort(int handle);

#endif
