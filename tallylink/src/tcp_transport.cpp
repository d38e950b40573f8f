#include "tcp_transport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link_internal.h"
#include "socket.h"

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
    return SockReadable(sock) == 1 ? 0 : -1;
}

int tcpGetByte(int sock, char* byte) {
    int rc = SockReceive(sock, byte, 1, LoadSetting(NetTimeout));
    if (rc < 0) {
        FISdebug("Error: SockReceive retorna %d, errno %d", rc, GetError());
        return -1;
    }
    return 0;
}

int tcpGetByteTimed(int sock, char* byte) {
    return tcpGetByte(sock, byte);
}
