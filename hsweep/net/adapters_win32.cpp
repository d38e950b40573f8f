// First: the Windows headers define "interface" as a macro, which no field name here meets.
#include "net/adapters_win32.h"

#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which it needs.
#include <iphlpapi.h>

namespace hsweep::net {
namespace {

uint32_t MaskOfPrefix(unsigned prefix) {
    if (prefix == 0) return 0;
    if (prefix >= 32) return 0xFFFFFFFFu;
    return 0xFFFFFFFFu << (32 - prefix);
}

std::string Utf8(const wchar_t* text) {
    if (!text || !*text) return "";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return "";
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

}  // namespace

std::vector<AdapterAddress> AdapterAddresses(unsigned long* failure) {
    std::vector<AdapterAddress> found;
    // The list's size is not known before it is asked for; it may grow in between.
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(
            AF_INET, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER,
            nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    // No adapter at all is an empty list, not a failure.
    if (result == ERROR_NO_DATA) result = NO_ERROR;
    if (failure) *failure = result;
    if (result != NO_ERROR) return found;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter;
         adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) {
            continue;
        }
        const bool speaksArp =
            adapter->IfType == IF_TYPE_ETHERNET_CSMACD || adapter->IfType == IF_TYPE_IEEE80211;
        for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
            const sockaddr* address = unicast->Address.lpSockaddr;
            if (!address || address->sa_family != AF_INET) continue;
            const uint32_t addr =
                ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
            // A loopback address on another kind of adapter is left out too.
            if ((addr >> 24) == 127) continue;
            found.push_back({addr, MaskOfPrefix(unicast->OnLinkPrefixLength),
                             Utf8(adapter->FriendlyName), speaksArp});
        }
    }
    return found;
}

}  // namespace hsweep::net
