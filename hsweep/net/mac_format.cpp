// The text form of a hardware address, shared by every platform.
#include <cstdio>

#include "net/host_info.h"

namespace hsweep::net {

std::string FormatMac(const uint8_t (&bytes)[6]) {
    char text[18];
    std::snprintf(text, sizeof text, "%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5]);
    return text;
}

}  // namespace hsweep::net
