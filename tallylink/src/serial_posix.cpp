// Placeholder until the serial transport lands: every serial operation fails.
#include "serial.h"

int comOpen(int) { return -1; }
int GetComHandle(int) { return -7; }
void comClose(int) {}
int comSendByte(int, char) { return -1; }
int comSendCommand(int, const char*) { return -1; }
int comGetByteTimed(int, char*) { return -1; }
int comBufferEmpty(int) { return 1; }
int SetBaudRate(int, long) { return -1; }
int CheckPort(int) { return 0; }
int ResetPort(int) { return -1; }
