#include "tcp_transport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link_internal.h"
#include "socket.h"

namespace {

// Bytes received but not yet taken by the exchange, per socket. The exchange reads one byte at
// a time; taking what the connection already holds in one receive spares a readiness wait and a
// system call per byte, while each receive keeps the NetTimeout rule. Sockets numbered beyond
// the table are read byte by byte.
struct ReadAhead {
    int start = 0;
    int end = 0;
    char bytes[256];
};
constexpr int kReadAheadSockets = 4096;
ReadAhead read_ahead[kReadAheadSockets];

ReadAhead* ReadAheadOf(int sock) {
    return sock >= 0 && sock < kReadAheadSockets ? &read_ahead[sock] : nullptr;
}

void ForgetReadAhead(int sock) {
    if (ReadAhead* buffer = ReadAheadOf(sock)) buffer->start = buffer->end = 0;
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
    char* into = buffer != nullptr ? buffer->bytes : byte;
    int size = buffer != nullptr ? static_cast<int>(sizeof buffer->bytes) : 1;
    int rc = SockReceive(sock, into, size, LoadSetting(NetTimeout));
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
