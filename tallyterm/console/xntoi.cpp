#include "xntoi.h"

#include <cctype>

int xntoi(const char* num, int len) {
    unsigned int value = 0;
    for (int i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(num[i]);
        const unsigned int digit = (c >= '0' && c <= '9')
                                       ? c - '0'
                                       : static_cast<unsigned int>(std::toupper(c)) - 'A' + 10;
        value = (value << 4) | (digit & 0x0F);
    }
    return static_cast<int>(value);
}
