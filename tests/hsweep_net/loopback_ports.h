// TCP ports on loopback in each of the three situations a port probe tells apart. The silent
// one is a listener whose accept queue is full: the kernel then drops further connection
// requests without an answer, so a connection never completes.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace hsweep::net::testing {

constexpr uint32_t kLoopback = 0x7F000001;

// The sockets behind the ports, in the network namespace of the thread that makes them;
// closed with the object.
class LoopbackPort {
  public:
    ~LoopbackPort() {
        for (int fd : fds_) close(fd);
    }

    // A listener: its port answers.
    uint16_t Open() { return Listen(SOMAXCONN); }

    // True once a connection waits on the listener made last by Open.
    bool AwaitConnection(int timeout_ms) {
        pollfd waiting{fds_.back(), POLLIN, 0};
        return poll(&waiting, 1, timeout_ms) == 1;
    }

    // A port nothing listens on: the kernel refuses.
    uint16_t Closed() {
        const int fd = Track(socket(AF_INET, SOCK_STREAM, 0));
        const uint16_t port = Bind(fd);
        close(fd);
        fds_.pop_back();
        return port;
    }

    // A listener with a backlog of 0 and one unaccepted connection: the next requests are
    // dropped and the connection never completes.
    uint16_t Silent() {
        const uint16_t port = Listen(0);
        const int listener = fds_.back();
        const int filler = Track(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in to = Address(port);
        EXPECT_EQ(0, connect(filler, reinterpret_cast<const sockaddr*>(&to), sizeof to));
        pollfd queued{listener, POLLIN, 0};
        EXPECT_EQ(1, poll(&queued, 1, 2000)) << "the filler connection is queued";
        return port;
    }

  private:
    static sockaddr_in Address(uint16_t port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(kLoopback);
        return a;
    }
    int Track(int fd) {
        EXPECT_GE(fd, 0);
        fds_.push_back(fd);
        return fd;
    }
    uint16_t Bind(int fd) {
        sockaddr_in a = Address(0);
        EXPECT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
        socklen_t size = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
        return ntohs(a.sin_port);
    }
    uint16_t Listen(int backlog) {
        const int fd = Track(socket(AF_INET, SOCK_STREAM, 0));
        const uint16_t port = Bind(fd);
        EXPECT_EQ(0, listen(fd, backlog));
        return port;
    }

    std::vector<int> fds_;
};

}  // namespace hsweep::net::testing
