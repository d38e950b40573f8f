#include "net/send_arp_win32.h"

#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which it needs.
#include <iphlpapi.h>

#include <algorithm>
#include <cstring>

#include "net/host_info.h"

namespace hsweep::net {

std::string SendArp(uint32_t addr, uint32_t source) {
    ULONG bytes[2] = {0, 0};
    ULONG length = 6;
    if (SendARP(htonl(addr), htonl(source), bytes, &length) != NO_ERROR || length != 6) return "";
    uint8_t mac[6];
    std::memcpy(mac, bytes, 6);
    // An all-zero answer is no hardware address.
    if (std::all_of(mac, mac + 6, [](uint8_t byte) { return byte == 0; })) return "";
    return FormatMac(mac);
}

}  // namespace hsweep::net
