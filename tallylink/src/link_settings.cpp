#include "link_settings.h"

int BusyWaitingIsOn = 0;
KeepAliveHandlerFn KeepAliveHandler = nullptr;
KeepAliveHandlerStdCallFn KeepAliveHandlerStdCall = nullptr;
long NetTimeout = 0;
int New_Protocol = 0;
int ModoEpson = 0;

long Baud = 9600;
int CommandRetries = 3;
IdleHandlerFn IdleHandler = nullptr;
