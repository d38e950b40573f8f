#include "net/host_info.h"

namespace hsweep::net {

std::string ReverseLookup(uint32_t) {
    return "";
}
std::string MacAddress(uint32_t, int) {
    return "";
}
std::string FormatMac(const uint8_t (&)[6]) {
    return "";
}

}  // namespace hsweep::net
