// POSIX sockets behind the socket module.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "socket.h"

namespace {

std::atomic<int> socket_layer_started{0};
std::atomic<int> message_set{kSockMessagesLibrary};

bool LibraryMessages() {
    return message_set.load(std::memory_order_relaxed) == kSockMessagesLibrary;
}

using Clock = std::chrono::steady_clock;

// Milliseconds until `deadline`, rounded up, 0 once it has passed.
int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left);
}

// What a failure means, for the lines the module prints: the number alone tells a technician
// nothing.
const char* Reason(int error) {
    switch (error) {
        case 0:
            return "el otro extremo cerró la conexión";
        case ECONNREFUSED:
            return "conexión rechazada: nadie escucha en ese puerto";
        case EPIPE:
        case ECONNRESET:
        case ECONNABORTED:
            return "el otro extremo cortó la conexión";
        case ETIMEDOUT:
            return "el otro extremo no responde";
        case EHOSTUNREACH:
        case ENETUNREACH:
        case ENETDOWN:
            return "no hay ruta hacia el otro extremo";
        case EADDRINUSE:
            return "el puerto local ya está en uso";
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case EMFILE:
        case ENFILE:
            return "no quedan descriptores de archivo";
        default:
            return "error del sistema";
    }
}

sockaddr_in MakeAddress(unsigned long address, unsigned short port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(static_cast<uint32_t>(address));
    sa.sin_port = htons(port);
    return sa;
}

}  // namespace

void SetSockMessageSet(SockMessageSet set) {
    message_set.store(set, std::memory_order_relaxed);
}

int InitWinSock() {
    // POSIX sockets need no start-up; the flag only records that the layer was asked for.
    socket_layer_started.store(1, std::memory_order_relaxed);
    return 0;
}

int GetError() {
    return errno;
}

int SockStream(unsigned short local_port) {
    if (InitWinSock() != 0) return -100;
    int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        if (!LibraryMessages())
            printf("socket error = %d, errno %d (%s)\n", sock, errno, Reason(errno));
        return -1;
    }
    int on = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    linger lg{};
    lg.l_onoff = 1;
    lg.l_linger = 10;
    setsockopt(sock, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    sockaddr_in local = MakeAddress(INADDR_ANY, local_port);
    int rc = bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local);
    if (rc != 0) {
        printf("bind error = %d, errno %d (%s)\n", rc, errno, Reason(errno));
        close(sock);
        return -1;
    }
    socklen_t len = sizeof local;
    getsockname(sock, reinterpret_cast<sockaddr*>(&local), &len);
    return sock;
}

int SockClose(int sock) {
    return close(sock);
}

int SetBlockingMode(int sock, int blocking) {
    int flags = fcntl(sock, F_GETFL, 0);
    if (flags < 0) return -1;
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(sock, F_SETFL, flags);
}

int DoTimeout(int sock, long timeout_ms, int mode) {
    if (timeout_ms == -1) return 1;
    if (sock < 0) return -102;  // no socket: waiting would only run out the clock
    pollfd pfd{};
    pfd.fd = sock;
    if (mode == kSockWaitWrite) pfd.events = POLLOUT;
    if (mode == kSockWaitRead) pfd.events = POLLIN;
    if (mode == kSockWaitException) pfd.events = POLLPRI;
    // 0 means no limit; other negative values are taken as no limit too rather than as garbage.
    const bool limited = timeout_ms > 0;
    const long bounded = limited ? (timeout_ms > 0x7fffffffL ? 0x7fffffffL : timeout_ms) : 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(bounded);
    for (;;) {
        const int rc = poll(&pfd, 1, limited ? RemainingMs(deadline) : -1);
        if (rc == 0) return -101;
        if (rc == 1) return 0;
        // A signal caught by the caller's program interrupts the wait; it goes on for the time
        // that is left, so the signal changes neither the result nor the time the wait takes.
        if (errno != EINTR) return -102;
    }
}

int SockConnect(int sock, unsigned long address, unsigned short port, long timeout_ms) {
    SetBlockingMode(sock, 0);
    sockaddr_in peer = MakeAddress(address, port);
    int rc = connect(sock, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    // An interrupted connect goes on in the background, like one in progress.
    if (rc != 0 && errno != EINPROGRESS && errno != EINTR) {
        if (LibraryMessages()) printf("connect error %d (%s)\n", errno, Reason(errno));
        return -108;
    }
    if (rc != 0) {
        if (DoTimeout(sock, timeout_ms, kSockWaitWrite) < 0) return -101;
        int pending = 0;
        socklen_t len = sizeof pending;
        if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &pending, &len) != 0) {
            if (LibraryMessages()) printf("getsockopt error %d (%s)\n", errno, Reason(errno));
            return -108;
        }
        if (pending != 0) {
            printf("Socket Error %d (%s)\n", pending, Reason(pending));
            errno = pending;
            return -108;
        }
    }
    SetBlockingMode(sock, 1);
    return 0;
}

int SockSend(int sock, const char* buffer, int length, long timeout_ms) {
    ssize_t sent = -1;
    // A socket with room in its send buffer takes the bytes at once: try that first, without
    // blocking, and wait for writability only when it has no room (or the caller skips waits).
    if (timeout_ms != -1) {
        do {
            sent = send(sock, buffer, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (sent < 0 && errno == EINTR);
        if (sent >= 0) return static_cast<int>(sent);
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (LibraryMessages()) printf("send error %d\n", errno);
            return -1;
        }
    }
    if (DoTimeout(sock, timeout_ms, kSockWaitWrite) < 0) return -101;
    do {
        sent = send(sock, buffer, static_cast<size_t>(length), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) {
        if (LibraryMessages()) printf("send error %d (%s)\n", errno, Reason(errno));
        return -1;
    }
    return static_cast<int>(sent);
}

int SockReceive(int sock, char* buffer, int size, long timeout_ms) {
    if (DoTimeout(sock, timeout_ms, kSockWaitRead) < 0) return -101;
    ssize_t got;
    do {
        got = recv(sock, buffer, static_cast<size_t>(size), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        if (LibraryMessages()) {
            const int error = got == 0 ? 0 : errno;
            printf("recv error %d (%s)\n", error, Reason(error));
        }
        return -108;
    }
    return static_cast<int>(got);
}

namespace {

// One receive bounded by the socket's own receive time-out, so the wait and the receive are
// one call. 0 (and -1: the system's own wait) arm no limit. Bytes received, 0 at the end of
// the connection, -1 on error (errno tells), -101 when nothing came in time.
int ReceiveArmed(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit* limit) {
    const bool limited = timeout_ms > 0;
    const long bounded = limited ? (timeout_ms > 0x7fffffffL ? 0x7fffffffL : timeout_ms) : 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(bounded);
    long wait_ms = bounded;
    for (;;) {
        if (limit->armed_ms != wait_ms) {
            timeval tv{};
            tv.tv_sec = wait_ms / 1000;
            tv.tv_usec = (wait_ms % 1000) * 1000;
            if (setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
                limit->armed_ms = -2;
                return -1;
            }
            limit->armed_ms = wait_ms;
        }
        const ssize_t got = recv(sock, buffer, static_cast<size_t>(size), 0);
        if (got >= 0) return static_cast<int>(got);
        if (errno == EAGAIN || errno == EWOULDBLOCK) return -101;
        if (errno != EINTR) return -1;
        // A signal ends a receive with a time-out even under SA_RESTART; the wait goes on for
        // the time that is left, as DoTimeout's does.
        if (limited) {
            wait_ms = RemainingMs(deadline);
            if (wait_ms == 0) return -101;
        }
    }
}

}  // namespace

int SockReceiveWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit* limit) {
    const int got = ReceiveArmed(sock, buffer, size, timeout_ms, limit);
    if (got > 0 || got == -101) return got;
    if (LibraryMessages()) printf("recv error %d\n", got == 0 ? 0 : errno);
    return -108;
}

int SockReadWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit* limit) {
    return ReceiveArmed(sock, buffer, size, timeout_ms, limit);
}

const char* GetIPAsc(unsigned long address) {
    thread_local char text[INET_ADDRSTRLEN];
    in_addr in{};
    in.s_addr = htonl(static_cast<uint32_t>(address));
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

int SockResolve(const char* host, unsigned long* address) {
    if (host == nullptr || *host == '\0') return -1;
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
    pollfd pfd{};
    pfd.fd = sock;
    pfd.events = POLLIN;
    int rc;
    do {
        rc = poll(&pfd, 1, 0);
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) return -1;
    return rc == 1 ? 1 : 0;
}

int SockListen(unsigned long address, unsigned short port, int backlog) {
    int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return -1;
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local = MakeAddress(address, port);
    if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(sock, backlog) != 0) {
        close(sock);
        return -1;
    }
    return sock;
}

int SockAccept(int listener, long timeout_ms) {
    int wait = DoTimeout(listener, timeout_ms, kSockWaitRead);
    if (wait < 0) return wait;
    int sock;
    do {
        sock = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    } while (sock < 0 && errno == EINTR);
    if (sock < 0) return -108;
    int on = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return sock;
}

int SockLocalPort(int sock) {
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (getsockname(sock, reinterpret_cast<sockaddr*>(&local), &len) != 0) return -1;
    return ntohs(local.sin_port);
}

int SockShutdown(int sock) {
    return shutdown(sock, SHUT_RDWR);
}

int SockRead(int sock, char* buffer, int size) {
    ssize_t got;
    do {
        got = recv(sock, buffer, static_cast<size_t>(size), 0);
    } while (got < 0 && errno == EINTR);
    return got < 0 ? -1 : static_cast<int>(got);
}

int SockWriteSome(int sock, const char* buffer, int length) {
    ssize_t sent;
    do {
        sent = send(sock, buffer, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    return static_cast<int>(sent);
}

int SockWriteAll(int sock, const char* buffer, int length) {
    while (length > 0) {
        ssize_t sent = send(sock, buffer, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return -1;
        buffer += sent;
        length -= static_cast<int>(sent);
    }
    return 0;
}
