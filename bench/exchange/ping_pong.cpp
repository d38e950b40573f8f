#include "ping_pong.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "socket.h"

namespace {

// Reads exactly `length` bytes; false when the connection ended.
bool ReadExactly(int sock, char* buffer, int length) {
    while (length > 0) {
        int n = SockRead(sock, buffer, length);
        if (n <= 0) return false;
        buffer += n;
        length -= n;
    }
    return true;
}

void Answer(int listener, int request_bytes, int reply_bytes) {
    int sock = SockAccept(listener, 5000);
    if (sock < 0) return;
    std::string request(static_cast<std::size_t>(request_bytes), '\0');
    std::string reply(static_cast<std::size_t>(reply_bytes), 'x');
    char ack = 0;
    while (ReadExactly(sock, request.data(), request_bytes)) {
        if (SockWriteAll(sock, reply.data(), reply_bytes) != 0) break;
        if (!ReadExactly(sock, &ack, 1)) break;
    }
    SockClose(sock);
}

}  // namespace

double PingPongRate(int request_bytes, int reply_bytes, double seconds) {
    int listener = SockListen(0x7F000001, 0, 4);
    if (listener < 0) return 0;
    std::thread peer(Answer, listener, request_bytes, reply_bytes);
    int sock = SockStream(0);
    SockConnect(sock, 0x7F000001, static_cast<unsigned short>(SockLocalPort(listener)), 2000);
    std::string request(static_cast<std::size_t>(request_bytes), 'r');
    std::string reply(static_cast<std::size_t>(reply_bytes), '\0');
    const char ack = 0x06;
    long count = 0;
    auto start = std::chrono::steady_clock::now();
    auto deadline = start + std::chrono::duration<double>(seconds);
    std::chrono::steady_clock::time_point now;
    do {
        SockWriteAll(sock, request.data(), request_bytes);
        if (!ReadExactly(sock, reply.data(), reply_bytes)) break;
        SockWriteAll(sock, &ack, 1);
        ++count;
        now = std::chrono::steady_clock::now();
    } while (now < deadline);
    SockShutdown(sock);
    SockClose(sock);
    peer.join();
    SockClose(listener);
    return count / std::chrono::duration<double>(now - start).count();
}
