#include "gadget_name.h"

#include <cstring>
#include <string_view>

bool DeviceNameIsComPort(const char* name, unsigned int port) {
    if (name == nullptr) return false;
    const char* open = std::strchr(name, '(');
    if (open == nullptr) return false;
    std::string_view inside(open + 1);
    inside = inside.substr(0, inside.find(')'));
    const std::size_t m = inside.find('M');
    if (m == std::string_view::npos) return false;
    std::string_view digits = inside.substr(m + 1);
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
    unsigned long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<unsigned long long>(c - '0');
        if (value > 0xFFFFFFFFull) return false;  // no port has such a number
    }
    return value == port;
}
