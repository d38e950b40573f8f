// The port table, the process-wide settings and the entry points that open, close and
// configure links.
#include <cstring>
#include <mutex>

#include "diagnostic_log.h"
#include "link_internal.h"
#include "platform.h"
#include "serial.h"
#include "tcp_transport.h"

Puerto Puertos[TALLY_PORT_COUNT];
int BusyWaitingIsOn = 0;
KeepAliveHandlerFn KeepAliveHandler = nullptr;
KeepAliveHandlerStdCallFn KeepAliveHandlerStdCall = nullptr;
long NetTimeout = 0;
int New_Protocol = 0;
int ModoEpson = 0;

long Baud = 9600;
int CommandRetries = 3;
IdleHandlerFn IdleHandler = nullptr;

namespace {

// Opens and closes change which records are free; this keeps two threads from taking the same
// record. Exchanges never take it.
std::mutex table_lock;
std::once_flag table_prepared;

constexpr unsigned char kFirstPacketNumber = 0x20;

void InstallSerialOperations(Puerto& p) {
    p.Close = comClose;
    p.SendByte = comSendByte;
    p.SendCommand = comSendCommand;
    p.BufferEmpty = comBufferEmpty;
    p.GetByte = nullptr;
    p.GetByteTimed = comGetByteTimed;
}

void InstallTcpOperations(Puerto& p) {
    p.Close = tcpClose;
    p.SendByte = tcpSendByte;
    p.SendCommand = tcpSendCommand;
    p.BufferEmpty = tcpBufferEmpty;
    p.GetByte = tcpGetByte;
    p.GetByteTimed = tcpGetByteTimed;
}

void StartRecord(Puerto& p) {
    StoreSetting(p.InUse, 1);
    p.PacketNumber = kFirstPacketNumber;
    std::memset(p.Packet, 0, sizeof p.Packet);
}

}  // namespace

void PortInitialization() {
    std::call_once(table_prepared, [] {
        for (Puerto& p : Puertos) p.ComHandle = TALLY_CLOSED_HANDLE;
    });
}

bool RecordIsInitialised(int handle) {
    // Opened at least once: the operations are installed. The device handle is no test here:
    // 0 is a valid descriptor (a service runs with standard input closed), and a serial record
    // whose device was closed again (TALLY_CLOSED_HANDLE) still counts, so that its operations
    // report the closed device and can bring it back.
    return Puertos[handle].Close != nullptr;
}

void SetOpenMode(int handle, int mode) {
    Puerto& p = Puertos[handle];
    p.OpenMode = mode;
    FISdebug("OK: Handler %d Mode %s", handle, mode == 1 ? "ANSI" : "ASCII");
    FISdebug("A BusyWaitingMode");
    BusyWaitingMode(1);
    p.OwnerProcessId = platform::CurrentProcessId();
}

int OpenComFiscal(int port, int mode) {
    FISdebug("OpenComFiscal COM%d.", port);
    std::lock_guard<std::mutex> guard(table_lock);
    PortInitialization();
    int h = port - 1;
    // A TCP link already holds this record: the serial port must not overwrite it.
    if (HandleInRange(h) && Puertos[h].IsTcp && LoadSetting(Puertos[h].InUse)) {
        FISdebug("Error abriendo COM%d", port);
        return -5;
    }
    int rc = comOpen(port);
    if (rc < 0) {
        FISdebug("Error abriendo COM%d", port);
        return rc;
    }
    h = rc;
    Puerto& p = Puertos[h];
    SetOpenMode(h, mode);
    p.Handle = h;
    p.IsTcp = 0;
    InstallSerialOperations(p);
    StartRecord(p);
    FISdebug("OpenComFiscal OK, Handler %d", h);
    return h;
}

int OpenTcpFiscal(const char* host, int port, long timeout_ms, int mode) {
    std::lock_guard<std::mutex> guard(table_lock);
    PortInitialization();
    int h = 0;
    while (h < TALLY_PORT_COUNT && LoadSetting(Puertos[h].InUse) != 0) ++h;
    if (h == TALLY_PORT_COUNT) return -11;
    Puerto& p = Puertos[h];
    if (host == nullptr) return -13;
    int sock = tcpOpen(host, static_cast<unsigned int>(port), timeout_ms);
    if (sock < 0) return sock;
    p.Handle = sock;
    tcpBindRecord(sock, h);
    SetOpenMode(h, mode);
    p.IsTcp = 1;
    InstallTcpOperations(p);
    StartRecord(p);
    FISdebug("OpenTcpFiscal OK, Handler %d", h);
    return h;
}

int ReOpenComFiscal(int port) {
    FISdebug("ReOpenComFiscal COM%d.", port);
    int rc = GetComHandle(port);
    if (rc < 0)
        FISdebug("Error re-abriendo COM%d", port);
    else
        FISdebug("OK: Handler %d", rc);
    return rc;
}

void CloseComFiscal(int handle) {
    if (!HandleInRange(handle)) return;
    std::lock_guard<std::mutex> guard(table_lock);
    Puerto& p = Puertos[handle];
    if (p.Close == nullptr) return;  // never opened
    p.OwnerProcessId = 0;
    FISdebug("CloseComFiscal: Cierro Handler %d", handle);
    p.Close(p.Handle);
    // A closed socket's number is soon reused by another connection; a late exchange on this
    // record must fail rather than talk to somebody else's link.
    if (p.IsTcp) p.Handle = -1;
    StoreSetting(p.InUse, 0);
}

void Abort(int handle) {
    if (!HandleInRange(handle) || Puertos[handle].Close == nullptr) return;
    FISdebug("Llega un pedido de abortar");
    StoreSetting(Puertos[handle].AbortRequested, 1);
}

int BusyWaitingMode(int on) {
    FISdebug("BusyWaitingMode %s", on == 1 ? "ON" : "OFF");
    StoreSetting(BusyWaitingIsOn, on == 1 ? 1 : 0);
    return LoadSetting(BusyWaitingIsOn);
}

void SetKeepAliveHandler(KeepAliveHandlerFn handler) {
    StoreSetting(KeepAliveHandler, handler);
}

void SetKeepAliveHandlerStdCall(KeepAliveHandlerStdCallFn handler) {
    StoreSetting(KeepAliveHandlerStdCall, handler);
}

void SetIdleHandler(IdleHandlerFn handler) {
    StoreSetting(IdleHandler, handler);
}

int SetCommandRetries(int count) {
    int previous = LoadSetting(CommandRetries);
    StoreSetting(CommandRetries, count);
    return previous;
}

void ProtocolMode(int new_protocol) {
    StoreSetting(New_Protocol, new_protocol);
}

int SetModoEpson(int on) {
    FISdebug("Modo epson: %s", on ? "true" : "false");
    StoreSetting(ModoEpson, on);
    return 0;
}

void SetFileLog(const char* name) {
    SetLog(name);
}

int VersionDLLFiscal(void) {
    return TALLY_VERSION;
}

void CleanUp() {
    unsigned int self = platform::CurrentProcessId();
    for (int h = 0; h < TALLY_PORT_COUNT; ++h)
        if (Puertos[h].OwnerProcessId == self) CloseComFiscal(h);
}
