#include "fiscal_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "codepage.h"
#include "local_time.h"

bool ParseAmount(std::string_view text, double* value) {
    if (text.empty() || text.size() > 40) return false;
    std::string copy(text);
    // Only plain decimals: no blanks, exponents, hexadecimal or infinities.
    for (std::size_t i = 0; i < copy.size(); ++i) {
        char c = copy[i];
        bool sign = (c == '+' || c == '-') && i == 0;
        if (!sign && c != '.' && (c < '0' || c > '9')) return false;
    }
    char* end = nullptr;
    double parsed = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0' || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

int RateKey(std::string_view text) {
    double rate = 0;
    if (!ParseAmount(text, &rate) || rate < 0 || rate >= 100) return -1;
    return static_cast<int>(std::lround(rate * 100));
}

std::string Money(double amount) {
    char text[48];
    if (std::fabs(amount) < 0.005) amount = 0;  // no "-0.00"
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

std::string Rate(int key) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", key / 100, key % 100);
    return text;
}

std::string Number8(unsigned number) {
    char text[16];
    std::snprintf(text, sizeof text, "%08u", number);
    return text;
}

std::string Number4(unsigned number) {
    char text[16];
    std::snprintf(text, sizeof text, "%04u", number);
    return text;
}

std::string Hex4(unsigned word) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", word & 0xFFFF);
    return text;
}

std::string Cp850(std::string_view utf8) {
    std::vector<char> out(utf8.size() + 1);
    std::size_t n = tally::codepage::Utf8ToCp850(utf8, out.data(), out.size());
    return std::string(out.data(), n);
}

std::string Now(const char* format) {
    const std::tm local = LocalTimeNow();
    char text[64];
    std::size_t n = std::strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

std::string Today() {
    return Now("%y%m%d");
}
