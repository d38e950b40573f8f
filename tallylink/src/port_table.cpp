// The port table's entry points that open, close and configure links: which record an open
// takes, the operations of its transport, and the process-wide settings' setters.
#include "port_table.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>

#include "diagnostic_log.h"
#include "link_internal.h"
#include "platform.h"
#include "record_lock.h"
#include "serial.h"
#include "socket.h"
#include "tcp_transport.h"

namespace {

// Opens and closes change which records are free; this keeps two threads from taking the same
// record. It is only ever held for a moment: a TCP open reserves its record under it, then
// resolves and connects without it. Lock order: a record's lock (DeviceHold), then this one,
// then the record's device_locks entry.
std::mutex table_lock;
// Records reserved by a TCP open that is still connecting: no other open takes them.
bool reserved[TALLY_PORT_COUNT];
// Opens between their reservation and their end; unloading waits for them.
int opens_in_progress = 0;
std::condition_variable opens_ended;

// Guards a record's Handle and InUse where a thread other than the exchanging one reads them
// to wake that exchange, so that the socket it wakes is never one already closed and reused.
std::mutex device_locks[TALLY_PORT_COUNT];

constexpr unsigned char kFirstPacketNumber = 0x20;

void InstallSerialOperations(Puerto& p) {
    StoreSetting(p.Close, comClose);
    p.SendByte = comSendByte;
    p.SendCommand = comSendCommand;
    p.BufferEmpty = comBufferEmpty;
    p.GetByte = nullptr;
    p.GetByteTimed = comGetByteTimed;
}

void InstallTcpOperations(Puerto& p) {
    StoreSetting(p.Close, tcpClose);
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

void SetOpenMode(int handle, int mode) {
    Puerto& p = Puertos[handle];
    p.OpenMode = mode;
    FISdebug("OK: Handler %d Mode %s", handle, mode == 1 ? "ANSI" : "ASCII");
    FISdebug("A BusyWaitingMode");
    BusyWaitingMode(1);
    p.OwnerProcessId = platform::CurrentProcessId();
}

}  // namespace

int OpenComFiscal(int port, int mode) {
    FISdebug("OpenComFiscal COM%d.", port);
    int h = port - 1;
    // An exchange on the closed port (which tries to bring it back) ends before the open.
    std::optional<DeviceHold> hold;
    if (HandleInRange(h)) hold.emplace(h);
    std::lock_guard<std::mutex> guard(table_lock);
    PortInitialization();
    // A TCP link holds this record, or is connecting on it: the serial port must not take it.
    if (HandleInRange(h) && ((Puertos[h].IsTcp && LoadSetting(Puertos[h].InUse)) || reserved[h])) {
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
    std::lock_guard<std::mutex> device(device_locks[h]);
    p.Handle = h;
    p.IsTcp = 0;
    InstallSerialOperations(p);
    StartRecord(p);
    FISdebug("OpenComFiscal OK, Handler %d", h);
    return h;
}

int OpenTcpFiscal(const char* host, int port, long timeout_ms, int mode) {
    if (host == nullptr) return -13;
    int h = 0;
    {
        std::lock_guard<std::mutex> guard(table_lock);
        PortInitialization();
        while (h < TALLY_PORT_COUNT && (LoadSetting(Puertos[h].InUse) != 0 || reserved[h])) ++h;
        if (h == TALLY_PORT_COUNT) return -11;
        reserved[h] = true;
        ++opens_in_progress;
    }
    // Resolving and connecting may take the whole time-out; other links open and close
    // meanwhile.
    const int sock = tcpOpen(host, static_cast<unsigned int>(port), timeout_ms);
    // A late exchange on the free record (it fails at once) ends before the record changes.
    std::optional<DeviceHold> hold;
    if (sock >= 0) hold.emplace(h);
    std::lock_guard<std::mutex> guard(table_lock);
    reserved[h] = false;
    if (--opens_in_progress == 0) opens_ended.notify_all();
    if (sock < 0) return sock;
    Puerto& p = Puertos[h];
    SetOpenMode(h, mode);
    std::lock_guard<std::mutex> device(device_locks[h]);
    p.Handle = sock;
    tcpBindRecord(sock, h);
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
    Puerto& p = Puertos[handle];
    if (LoadSetting(p.Close) == nullptr) return;  // never opened
    // An exchange running on another thread ends first, as on an abort: the flag ends its
    // waits, and a TCP link is shut down so that even a wait without time-out returns at once.
    // The socket is closed only once that exchange has let go of the record, so it never
    // touches a socket that is gone or, worse, already reused by another link.
    SetRecordClosing(handle, true);
    {
        std::lock_guard<std::mutex> device(device_locks[handle]);
        if (p.IsTcp && LoadSetting(p.InUse) && p.Handle >= 0) SockShutdown(p.Handle);
    }
    {
        DeviceHold hold(handle);
        std::lock_guard<std::mutex> guard(table_lock);
        std::lock_guard<std::mutex> device(device_locks[handle]);
        // A TCP record that is free has nothing open; a serial one may (ResetPort reopens).
        if (!p.IsTcp || LoadSetting(p.InUse)) {
            p.OwnerProcessId = 0;
            FISdebug("CloseComFiscal: Cierro Handler %d", handle);
            p.Close(p.Handle);
            // A closed socket's number is soon reused by another connection; a late exchange
            // on this record must fail rather than talk to somebody else's link.
            if (p.IsTcp) p.Handle = -1;
            StoreSetting(p.InUse, 0);
        }
    }
    SetRecordClosing(handle, false);
}

void Abort(int handle) {
    if (!HandleInRange(handle) || LoadSetting(Puertos[handle].Close) == nullptr) return;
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
    {
        // Opens still connecting publish their records first, so that they are closed too.
        std::unique_lock<std::mutex> guard(table_lock);
        opens_ended.wait(guard, [] { return opens_in_progress == 0; });
    }
    unsigned int self = platform::CurrentProcessId();
    for (int h = 0; h < TALLY_PORT_COUNT; ++h)
        if (Puertos[h].OwnerProcessId == self) CloseComFiscal(h);
}
