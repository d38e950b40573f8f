#include "net/winsock_win32.h"

#include <winsock2.h>

namespace hsweep::net {

bool WinsockStarted() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

}  // namespace hsweep::net
