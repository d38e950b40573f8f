#include "net/name_check_win32.h"

namespace hsweep::net {

std::string UsableHostName(const std::string& name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return "";
    }
    return name;
}

}  // namespace hsweep::net
