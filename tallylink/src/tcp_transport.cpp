#include "tcp_transport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "deadline.h"
#include "link_internal.h"
#include "socket.h"

namespace {

// Slice of a busy wait between two calls of the idle handler, as for the serial transport.
constexpr int kTcpWaitSliceMs = 200;

// Bytes received but not yet taken by the exchange, per record. The exchange reads one byte at
// a time; taking what the connection already holds in one receive spares a readiness wait and
// a system call per byte, while each receive keeps the NetTimeout rule. Only the thread that
// holds the record's lock (or closes the record) touches its buffer.
struct ReadAhead {
    int start = 0;
    int end = 0;
    char bytes[256];
};
ReadAhead read_ahead[TALLY_PORT_COUNT];

// Which record owns which socket. The operations receive the socket (the record's Handle),
// and a socket is any number the system hands out (not a small index, and on some systems
// not a small integer at all), so the owner is looked up rather than indexed.
std::mutex owners_lock;
std::unordered_map<int, int> owners;

int OwnerOf(int sock) {
    std::lock_guard<std::mutex> guard(owners_lock);
    auto found = owners.find(sock);
    return found == owners.end() ? -1 : found->second;
}

void Forget(int sock) {
    int record = -1;
    {
        std::lock_guard<std::mutex> guard(owners_lock);
        auto found = owners.find(sock);
        if (found == owners.end()) return;
        record = found->second;
        owners.erase(found);
    }
    read_ahead[record].start = read_ahead[record].end = 0;
}

// Busy waiting: the wait for input runs in 200 ms slices until `timeout_ms` has passed (0: no
// limit). Between slices the idle handler runs, and an abort of the record ends the wait, so
// a caller can serve its own events and abort even a link with an unlimited time-out.
// 0 when readable, -101 on time-out or abort, -102 when the wait failed.
int WaitInSlices(int sock, int record, long timeout_ms) {
    const Deadline deadline = timeout_ms > 0
                                  ? Deadline::After(static_cast<unsigned>(
                                        timeout_ms > 0x7fffffffL ? 0x7fffffffL : timeout_ms))
                                  : Deadline::Never();
    for (;;) {
        int slice = kTcpWaitSliceMs;
        const int left = deadline.RemainingMs();
        if (left == 0) return -101;
        if (left > 0 && left < slice) slice = left;
        int ready = DoTimeout(sock, slice, kSockWaitRead);
        if (ready != -101) return ready;
        if (deadline.RemainingMs() == 0) return -101;
        if (IdleHandlerFn idle = LoadSetting(IdleHandler)) idle(record);
        if (AbortIsRequested(Puertos[record])) return -101;
    }
}

}  // namespace

int tcpOpen(const char* host, unsigned int port, long timeout_ms) {
    PortInitialization();
    StoreSetting(NetTimeout, timeout_ms);
    int sock = SockStream(0);
    if (sock < 0) {
        printf("Error abriendo el port %d en TCP\n", 0);
        return -12;
    }
    unsigned long address = 0;
    if (SockResolve(host, &address) != 0) {
        FISdebug("No se encontro el Host %s en el archivo hosts", host);
        SockClose(sock);
        return -13;
    }
    long timeout = LoadSetting(NetTimeout);
    FISdebug("NetTimeout %ld msec", timeout);
    FISdebug("Conectando a %s, port %d...", GetIPAsc(address), static_cast<int>(port));
    int rc = SockConnect(sock, address, static_cast<unsigned short>(port), timeout);
    if (rc != 0) {
        if (rc == -101)
            FISdebug("Timeout Error");
        else
            FISdebug("Error conectando con \"%s\", errno %d.", host, GetError());
        SockClose(sock);
        return -14;
    }
    FISdebug("Conexion establecida.");
    return sock;
}

void tcpClose(int sock) {
    Forget(sock);
    SockClose(sock);
    FISdebug("Conexion TCP/IP cerrada");
}

int tcpSendByte(int sock, char byte) {
    int rc = SockSend(sock, &byte, 1, LoadSetting(NetTimeout));
    if (rc < 0) FISdebug("Error: SockSend retorna %d, errno %d", rc, GetError());
    return rc == 1 ? 0 : -1;
}

int tcpSendCommand(int sock, const char* text) {
    int rc = SockSend(sock, text, static_cast<int>(std::strlen(text)), LoadSetting(NetTimeout));
    if (rc < 0) {
        FISdebug("Error: SockSend retorna %d, errno %d", rc, GetError());
        return -1;
    }
    return 0;
}

void tcpBindRecord(int sock, int handle) {
    {
        std::lock_guard<std::mutex> guard(owners_lock);
        owners[sock] = handle;
    }
    read_ahead[handle].start = read_ahead[handle].end = 0;
}

int tcpBufferEmpty(int sock) {
    const int record = OwnerOf(sock);
    if (record >= 0 && read_ahead[record].start < read_ahead[record].end) return 0;
    return SockReadable(sock) == 1 ? 0 : -1;
}

int tcpGetByte(int sock, char* byte) {
    const int record = OwnerOf(sock);
    ReadAhead* buffer = record >= 0 ? &read_ahead[record] : nullptr;
    if (buffer != nullptr && buffer->start < buffer->end) {
        *byte = buffer->bytes[buffer->start++];
        return 0;
    }
    long timeout = LoadSetting(NetTimeout);
    if (buffer != nullptr && timeout != -1 && LoadSetting(BusyWaitingIsOn)) {
        int ready = WaitInSlices(sock, record, timeout);
        if (ready != 0) {
            FISdebug("Error: SockReceive retorna %d, errno %d", ready, GetError());
            return -1;
        }
        timeout = -1;  // input is waiting: the receive needs no second wait
    }
    char* into = buffer != nullptr ? buffer->bytes : byte;
    int size = buffer != nullptr ? static_cast<int>(sizeof buffer->bytes) : 1;
    int rc = SockReceive(sock, into, size, timeout);
    if (rc < 0) {
        FISdebug("Error: SockReceive retorna %d, errno %d", rc, GetError());
        return -1;
    }
    if (buffer != nullptr) {
        buffer->start = 1;
        buffer->end = rc;
        *byte = buffer->bytes[0];
    }
    return 0;
}

int tcpGetByteTimed(int sock, char* byte) {
    return tcpGetByte(sock, byte);
}
