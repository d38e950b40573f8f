#include "socket.h"

// Any character other than a digit counts upper-case(c) - 55, so 'a'..'f' and 'A'..'F' give
// 10..15 and other letters spill into the next position through the shift and or: callers rely
// on exactly this.
int xtoi(const char* text) {
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        int c = static_cast<unsigned char>(text[i]);
        int digit = (c >= '0' && c <= '9') ? c - '0' : ((c >= 'a' && c <= 'z') ? c - 32 : c) - 55;
        value = (value << 4) | digit;
    }
    return value;
}
