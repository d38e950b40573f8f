// The serial transport: opens COM n, supplies the serial operations of a record, changes the
// baud rate and recovers from device errors. Handles are record indexes (COM n is n-1).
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
