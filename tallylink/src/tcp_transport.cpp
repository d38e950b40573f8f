#include "tcp_transport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link_internal.h"
#include "socket.h"

namespace {

// Slice of a busy wait between two calls of the idle handler, as for the serial transport.
constexpr long kTcpWaitSliceMs = 200;

// Bytes received but not yet taken by the exchange, per socket. The exchange reads one byte at
// a time; taking what the connection already holds in one receive spares a readiness wait and a
// system call per byte, while each receive keeps the NetTimeout rule. Sockets numbered beyond
// the table are read byte by byte.
struct ReadAhead {
    int start = 0;
    int end = 0;
    int record = -1;  // record that owns the socket, for the idle handler and the abort flag
    char bytes[256];
};
constexpr int kReadAheadSockets = 4096;
ReadAhead read_ahead[kReadAheadSockets];

ReadAhead* ReadAheadOf(int sock) {
    return sock >= 0 && sock < kReadAheadSockets ? &read_ahead[sock] : nullptr;
}

void ForgetReadAhead(int sock) {
    if (ReadAhead* buffer = ReadAheadOf(sock)) {
        buffer->start = buffer->end = 0;
        buffer->record = -1;
    }
}

// Busy waiting: the wait for input runs in 200 ms slices that add up to `timeout_ms` (0: no
// limit). Between slices the idle handler runs, and an abort of the record ends the wait, so a
// caller can serve its own events and abort even a link with an unlimited time-out.
// 0 when readable, -101 on time-out or abort, -102 when the wait failed.
int WaitInSlices(int sock, int record, long timeout_ms) {
    long left = timeout_ms;
    for (;;) {
        long slice = (left == 0 || left > kTcpWaitSliceMs) ? kTcpWaitSliceMs : left;
        int ready = DoTimeout(sock, slice, kSockWaitRead);
        if (ready != -101) return ready;
        if (left != 0 && (left -= slice) <= 0) return -101;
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
    ForgetReadAhead(sock);
    return sock;
}

void tcpClose(int sock) {
    ForgetReadAhead(sock);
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
    if (ReadAhead* buffer = ReadAheadOf(sock)) buffer->record = handle;
}

int tcpBufferEmpty(int sock) {
    ReadAhead* buffer = ReadAheadOf(sock);
    if (buffer != nullptr && buffer->start < buffer->end) return 0;
    return SockReadable(sock) == 1 ? 0 : -1;
}

int tcpGetByte(int sock, char* byte) {
    ReadAhead* buffer = ReadAheadOf(sock);
    if (buffer != nullptr && buffer->start < buffer->end) {
        *byte = buffer->bytes[buffer->start++];
        return 0;
    }
    long timeout = LoadSetting(NetTimeout);
    if (buffer != nullptr && buffer->record >= 0 && timeout != -1 && LoadSetting(BusyWaitingIsOn)) {
        int ready = WaitInSlices(sock, buffer->record, timeout);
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
