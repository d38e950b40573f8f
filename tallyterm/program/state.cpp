#include "state.h"

#include <cstring>

int CommHandler = -1;
int ComPort = 0;
char PortName[STATE_PATH_SIZE] = "";
char IPServer[STATE_TEXT_SIZE] = "";
int PortServer = 20000;
int SerialMode = 0;
int NetworkMode = 0;
int NetClientMode = 0;
int ConnectionEstablished = 0;
int UtilizarProtocoloEpson = 0;
char Modelo[STATE_TEXT_SIZE] = "";
int Version = 0;
long BaudRate = 0;
int NPages = 0;
int Page = 1;
char CommParams[STATE_TEXT_SIZE] = "";
int Verbose = 0;
int LogFileEnabled = 0;
char LogFile[STATE_PATH_SIZE] = "";
int SaveCommands = 0;
char CommandsFile[STATE_PATH_SIZE] = "";
int TimeMeasurement = 0;
int DiscoveringModel = 0;
int KeepAliveCounter = 0;
int Programming = 0;
int Playing = 0;
unsigned char UltimoCodOper = 0;
char UltimaDescripcion[STATE_TEXT_SIZE] = "";
unsigned short FiscalStatus = 0;
unsigned short PrinterStatus = 0;
char FiscalAnswer[FISCAL_BUFFER_SIZE] = "";
char CommandBuff[FISCAL_BUFFER_SIZE] = "";
char* UltimoComando = nullptr;
const char** UltimoFormatoRespuestas = nullptr;

void ResetConsoleState() {
    CommHandler = -1;
    ComPort = 0;
    PortName[0] = '\0';
    IPServer[0] = '\0';
    PortServer = 20000;
    SerialMode = NetworkMode = NetClientMode = 0;
    ConnectionEstablished = 0;
    UtilizarProtocoloEpson = 0;
    Modelo[0] = '\0';
    Version = 0;
    BaudRate = 0;
    NPages = 0;
    Page = 1;
    CommParams[0] = '\0';
    Verbose = 0;
    LogFileEnabled = 0;
    LogFile[0] = '\0';
    SaveCommands = 0;
    CommandsFile[0] = '\0';
    TimeMeasurement = 0;
    DiscoveringModel = 0;
    KeepAliveCounter = 0;
    Programming = Playing = 0;
    UltimoCodOper = 0;
    UltimaDescripcion[0] = '\0';
    FiscalStatus = PrinterStatus = 0;
    std::memset(FiscalAnswer, 0, sizeof FiscalAnswer);
    std::memset(CommandBuff, 0, sizeof CommandBuff);
    UltimoComando = nullptr;
    UltimoFormatoRespuestas = nullptr;
}
