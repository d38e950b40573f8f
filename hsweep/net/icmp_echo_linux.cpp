#include "net/icmp_echo.h"

namespace hsweep::net {

std::unique_ptr<IcmpEcho> IcmpEcho::Open(std::string* error) {
    if (error) *error = "ICMP echo is not implemented yet";
    return nullptr;
}

}  // namespace hsweep::net
