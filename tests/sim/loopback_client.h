// A client of the stand-in's TCP servers on loopback, through the project's socket module.
#ifndef TESTS_SIM_LOOPBACK_CLIENT_H
#define TESTS_SIM_LOOPBACK_CLIENT_H

#include <string>

#include "socket.h"

class LoopbackClient {
  public:
    explicit LoopbackClient(int port) {
        sock_ = SockStream(0);
        if (sock_ >= 0 &&
            SockConnect(sock_, 0x7F000001, static_cast<unsigned short>(port), 5000) != 0) {
            SockClose(sock_);
            sock_ = -1;
        }
    }
    ~LoopbackClient() {
        if (sock_ >= 0) SockClose(sock_);
    }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connected() const { return sock_ >= 0; }
    int sock() const { return sock_; }
    bool Send(const std::string& bytes) {
        return SockSend(sock_, bytes.data(), static_cast<int>(bytes.size()), 5000) ==
               static_cast<int>(bytes.size());
    }
    // One receive, as the console makes it (at most 1023 bytes); empty on time-out or end.
    std::string Receive(long timeout_ms = 10000) {
        char buffer[1024];
        int n = SockReceive(sock_, buffer, sizeof buffer - 1, timeout_ms);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }
    // Exactly `count` bytes, or fewer on time-out or end.
    std::string ReceiveBytes(std::size_t count, long timeout_ms = 10000) {
        std::string bytes;
        while (bytes.size() < count) {
            std::string part = Receive(timeout_ms);
            if (part.empty()) break;
            bytes += part;
        }
        return bytes;
    }

  private:
    int sock_ = -1;
};

#endif
