// A TCP probe on Windows sockets: a non-blocking connect whose outcome is signalled on an event
// (WSAEventSelect), waited for together with the scan's wake-up.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "net/handle_wait_win32.h"
#include "net/tcp_probe.h"
#include "net/winsock_win32.h"

namespace hsweep::net {
namespace {

// Closes with a reset instead of the orderly close: a scan of many ports would otherwise leave
// one TIME_WAIT entry behind per open port.
void Abandon(SOCKET s) {
    const linger reset{1, 0};
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    closesocket(s);
}

PortState AwaitConnect(SOCKET s, WSAEVENT event, int timeout_ms, int wake) {
    switch (WaitForObject(event, Deadline(timeout_ms), wake)) {
        case WaitOutcome::Ready:
            break;
        case WaitOutcome::Failed:
            return PortState::Closed;
        default:
            return PortState::NoAnswer;
    }
    WSANETWORKEVENTS happened{};
    if (WSAEnumNetworkEvents(s, event, &happened) != 0) return PortState::Closed;
    if (!(happened.lNetworkEvents & FD_CONNECT)) return PortState::NoAnswer;
    return happened.iErrorCode[FD_CONNECT_BIT] == 0 ? PortState::Open : PortState::Closed;
}

}  // namespace

PortState ProbeTcpPort(uint32_t addr, uint16_t port, int timeout_ms, int wake) {
    if (!WinsockStarted()) return PortState::Closed;
    const SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET) return PortState::Closed;
    const WSAEVENT event = WSACreateEvent();
    if (event == WSA_INVALID_EVENT) {
        closesocket(s);
        return PortState::Closed;
    }
    PortState state = PortState::Closed;
    // WSAEventSelect makes the socket non-blocking as well.
    if (WSAEventSelect(s, event, FD_CONNECT) == 0) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        target.sin_addr.s_addr = htonl(addr);
        if (connect(s, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
            state = PortState::Open;
        } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
            state = AwaitConnect(s, event, timeout_ms, wake);
        }
    }
    Abandon(s);
    WSACloseEvent(event);
    return state;
}

}  // namespace hsweep::net
