// A TCP probe as a non-blocking connect and a readiness wait.
#include "net/tcp_probe.h"

#include "net/fd_wait_posix.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace hsweep::net {
namespace {

int OpenNonBlockingSocket() {
#ifdef SOCK_NONBLOCK
    return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
#else
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
#endif
}

// Closes with a reset instead of the orderly close: a scan of many ports would otherwise
// leave one TIME_WAIT entry behind per open port.
void Abandon(int fd) {
    const linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
}

PortState StateFromError(int error) {
    return error == 0 ? PortState::Open : PortState::Closed;
}

// Waits until the connection started on fd has an outcome, timeout_ms has passed or wake is
// readable.
PortState AwaitConnect(int fd, int timeout_ms, int wake) {
    const int ready = WaitForEvents(fd, POLLOUT, Deadline(timeout_ms), wake);
    if (ready == 0) return PortState::NoAnswer;
    if (ready < 0) return PortState::Closed;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    return StateFromError(error);
}

}  // namespace

PortState ProbeTcpPort(uint32_t addr, uint16_t port, int timeout_ms, int wake) {
    const int fd = OpenNonBlockingSocket();
    if (fd < 0) return PortState::Closed;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(addr);
    PortState state;
    if (connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
        state = PortState::Open;
    } else if (errno == EINPROGRESS || errno == EINTR) {
        state = AwaitConnect(fd, timeout_ms, wake);
    } else {
        state = PortState::Closed;
    }
    Abandon(fd);
    return state;
}

}  // namespace hsweep::net
