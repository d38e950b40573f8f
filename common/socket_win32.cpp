// Winsock behind the socket module. Sockets travel as ints: on 32-bit Windows a SOCKET is a
// small kernel handle value, and INVALID_SOCKET becomes -1.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "socket.h"
#include "user_text.h"

namespace {

// Winsock is started by the first socket of the process and cleaned up when the module that
// holds this (the program, or tallylink.dll) is unloaded.
struct WinsockSession {
    std::atomic<bool> started{false};
    ~WinsockSession() {
        if (started.load()) WSACleanup();
    }
};
WinsockSession session;

std::atomic<int> message_set{kSockMessagesLibrary};

bool LibraryMessages() {
    return message_set.load(std::memory_order_relaxed) == kSockMessagesLibrary;
}

SOCKET AsSocket(int sock) {
    return static_cast<SOCKET>(static_cast<unsigned int>(sock));
}

int AsInt(SOCKET sock) {
    return sock == INVALID_SOCKET ? -1 : static_cast<int>(sock);
}

sockaddr_in MakeAddress(unsigned long address, unsigned short port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(address);
    sa.sin_port = htons(port);
    return sa;
}

// select() time limit: 0 and other negative values wait without limit (null).
timeval* Limit(long timeout_ms, timeval& tv) {
    if (timeout_ms <= 0) return nullptr;
    tv.tv_sec = timeout_ms / 1000;
    tv.tv_usec = (timeout_ms % 1000) * 1000;
    return &tv;
}

// A connection under way: Winsock reports success as writability and failure in the exception
// set (never as writability), so both are waited for. 0 settled, -101 time-out, -102 error.
int WaitConnected(SOCKET s, long timeout_ms) {
    if (timeout_ms == -1) return 0;
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(s, &writable);
    FD_SET(s, &failed);
    timeval tv{};
    const int rc = select(0, nullptr, &writable, &failed, Limit(timeout_ms, tv));
    if (rc == 0) return -101;
    return rc > 0 ? 0 : -102;
}

// What a failure means, for the lines the module prints: the number alone tells a technician
// nothing.
const char* Reason(int error) {
    switch (error) {
        case 0:
            return "el otro extremo cerró la conexión";
        case WSAECONNREFUSED:
            return "conexión rechazada: nadie escucha en ese puerto";
        case WSAECONNRESET:
        case WSAECONNABORTED:
            return "el otro extremo cortó la conexión";
        case WSAETIMEDOUT:
            return "el otro extremo no responde";
        case WSAEHOSTUNREACH:
        case WSAENETUNREACH:
        case WSAENETDOWN:
            return "no hay ruta hacia el otro extremo";
        case WSAEADDRINUSE:
            return "el puerto local ya está en uso";
        case WSAEACCES:
            return "permiso denegado";
        case WSAEMFILE:
            return "no quedan descriptores de archivo";
        default:
            return "error del sistema";
    }
}

}  // namespace

void SetSockMessageSet(SockMessageSet set) {
    message_set.store(set, std::memory_order_relaxed);
}

int InitWinSock() {
    if (session.started.load()) return 0;
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return -1;
    if (LOBYTE(data.wVersion) != 1 || HIBYTE(data.wVersion) != 1) {
        WSACleanup();
        return -1;
    }
    // Two threads may start it at once; each start is balanced by one clean-up.
    if (session.started.exchange(true)) WSACleanup();
    return 0;
}

int GetError() {
    return WSAGetLastError();
}

int SockStream(unsigned short local_port) {
    if (InitWinSock() != 0) return -100;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
        if (!LibraryMessages())
            tally::PrintUserText(stdout, "socket error = %d, errno %d\n", -1, WSAGetLastError());
        return -1;
    }
    SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    BOOL on = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
    linger lg{};
    lg.l_onoff = 1;
    lg.l_linger = 10;
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&lg), sizeof lg);
    sockaddr_in local = MakeAddress(INADDR_ANY, local_port);
    const int rc = bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local);
    if (rc != 0) {
        tally::PrintUserText(stdout, "bind error = %d, errno %d (%s)\n", rc, WSAGetLastError(),
                             Reason(WSAGetLastError()));
        closesocket(s);
        return -1;
    }
    int len = sizeof local;
    getsockname(s, reinterpret_cast<sockaddr*>(&local), &len);
    return AsInt(s);
}

int SockClose(int sock) {
    return closesocket(AsSocket(sock));
}

int SetBlockingMode(int sock, int blocking) {
    u_long non_blocking = blocking ? 0 : 1;
    return ioctlsocket(AsSocket(sock), FIONBIO, &non_blocking);
}

int DoTimeout(int sock, long timeout_ms, int mode) {
    if (timeout_ms == -1) return 1;
    if (sock < 0) return -102;  // no socket: waiting would only run out the clock
    fd_set set;
    FD_ZERO(&set);
    FD_SET(AsSocket(sock), &set);
    fd_set* read_set = mode == kSockWaitRead ? &set : nullptr;
    fd_set* write_set = mode == kSockWaitWrite ? &set : nullptr;
    fd_set* except_set = mode == kSockWaitException ? &set : nullptr;
    if (read_set == nullptr && write_set == nullptr && except_set == nullptr) return -102;
    timeval tv{};
    const int rc = select(0, read_set, write_set, except_set, Limit(timeout_ms, tv));
    if (rc == 0) return -101;
    if (rc == 1) return 0;
    return -102;
}

int SockConnect(int sock, unsigned long address, unsigned short port, long timeout_ms) {
    const SOCKET s = AsSocket(sock);
    SetBlockingMode(sock, 0);
    sockaddr_in peer = MakeAddress(address, port);
    const int rc = connect(s, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    if (rc != 0 && WSAGetLastError() != WSAEWOULDBLOCK) {
        if (LibraryMessages())
            tally::PrintUserText(stdout, "connect error %d (%s)\n", WSAGetLastError(),
                                 Reason(WSAGetLastError()));
        return -108;
    }
    if (rc != 0) {
        if (WaitConnected(s, timeout_ms) < 0) return -101;
        int pending = 0;
        int len = sizeof pending;
        if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &len) != 0) {
            if (LibraryMessages())
                tally::PrintUserText(stdout, "getsockopt error %d (%s)\n", WSAGetLastError(),
                                     Reason(WSAGetLastError()));
            return -108;
        }
        if (pending != 0) {
            tally::PrintUserText(stdout, "Socket Error %d (%s)\n", pending, Reason(pending));
            WSASetLastError(pending);
            return -108;
        }
    }
    SetBlockingMode(sock, 1);
    return 0;
}

int SockSend(int sock, const char* buffer, int length, long timeout_ms) {
    if (DoTimeout(sock, timeout_ms, kSockWaitWrite) < 0) return -101;
    const int sent = send(AsSocket(sock), buffer, length, 0);
    if (sent < 0) {
        if (LibraryMessages())
            tally::PrintUserText(stdout, "send error %d (%s)\n", WSAGetLastError(),
                                 Reason(WSAGetLastError()));
        return -1;
    }
    return sent;
}

int SockReceive(int sock, char* buffer, int size, long timeout_ms) {
    if (DoTimeout(sock, timeout_ms, kSockWaitRead) < 0) return -101;
    const int got = recv(AsSocket(sock), buffer, size, 0);
    if (got <= 0) {
        if (LibraryMessages()) {
            const int error = got == 0 ? 0 : WSAGetLastError();
            tally::PrintUserText(stdout, "recv error %d (%s)\n", error, Reason(error));
        }
        return -108;
    }
    return got;
}

// A receive time-out leaves a Winsock connection in an undefined state, so the wait stays a
// readiness wait of its own.
int SockReceiveWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit*) {
    return SockReceive(sock, buffer, size, timeout_ms);
}

int SockReadWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit*) {
    const int ready = DoTimeout(sock, timeout_ms, kSockWaitRead);
    if (ready == -101) return -101;
    if (ready < 0) return -1;
    return SockRead(sock, buffer, size);
}

const char* GetIPAsc(unsigned long address) {
    thread_local char text[16];
    in_addr in{};
    in.s_addr = htonl(address);
    const char* dotted = inet_ntoa(in);
    std::snprintf(text, sizeof text, "%s", dotted != nullptr ? dotted : "");
    return text;
}

int SockResolve(const char* host, unsigned long* address) {
    if (host == nullptr || *host == '\0') return -1;
    if (InitWinSock() != 0) return -1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) return -1;
    const auto* sa = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    *address = ntohl(sa->sin_addr.s_addr);
    freeaddrinfo(found);
    return 0;
}

int SockReadable(int sock) {
    if (sock < 0) return -1;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(AsSocket(sock), &set);
    timeval now{};  // a zero limit: only look
    const int rc = select(0, &set, nullptr, nullptr, &now);
    if (rc < 0) return -1;
    return rc == 1 ? 1 : 0;
}

int SockListen(unsigned long address, unsigned short port, int backlog) {
    if (InitWinSock() != 0) return -1;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return -1;
    // Windows lets a second socket take a port another one listens on with SO_REUSEADDR;
    // a listener asks for the port exclusively instead.
    BOOL on = TRUE;
    setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on);
    sockaddr_in local = MakeAddress(address, port);
    if (bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(s, backlog) != 0) {
        closesocket(s);
        return -1;
    }
    return AsInt(s);
}

int SockAccept(int listener, long timeout_ms) {
    const int wait = DoTimeout(listener, timeout_ms, kSockWaitRead);
    if (wait < 0) return wait;
    SOCKET s = accept(AsSocket(listener), nullptr, nullptr);
    if (s == INVALID_SOCKET) return -108;
    BOOL on = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    return AsInt(s);
}

int SockLocalPort(int sock) {
    sockaddr_in local{};
    int len = sizeof local;
    if (getsockname(AsSocket(sock), reinterpret_cast<sockaddr*>(&local), &len) != 0) return -1;
    return ntohs(local.sin_port);
}

int SockShutdown(int sock) {
    return shutdown(AsSocket(sock), SD_BOTH);
}

int SockRead(int sock, char* buffer, int size) {
    const int got = recv(AsSocket(sock), buffer, size, 0);
    return got < 0 ? -1 : got;
}

int SockWriteAll(int sock, const char* buffer, int length) {
    while (length > 0) {
        const int sent = send(AsSocket(sock), buffer, length, 0);
        if (sent <= 0) return -1;
        buffer += sent;
        length -= sent;
    }
    return 0;
}

int SockWriteSome(int sock, const char* buffer, int length) {
    // Winsock has no per-call non-blocking send, and switching the socket to non-blocking mode
    // would disturb its reader on another thread; so a zero-time readiness check comes first,
    // and a writable socket is given a small piece, which its send buffer takes at once.
    constexpr int kPiece = 1024;
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(AsSocket(sock), &writable);
    timeval now{0, 0};
    const int ready = select(0, nullptr, &writable, nullptr, &now);
    if (ready < 0) return -1;
    if (ready == 0) return 0;
    const int sent = send(AsSocket(sock), buffer, length < kPiece ? length : kPiece, 0);
    if (sent == SOCKET_ERROR) return WSAGetLastError() == WSAEWOULDBLOCK ? 0 : -1;
    return sent;
}
