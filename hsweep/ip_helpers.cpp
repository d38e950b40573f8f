#include "ip_helpers.h"

#include <charconv>
#include <cstdio>

namespace hsweep {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A decimal integer with an optional sign and nothing around it.
std::optional<int64_t> ReadDecimal(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    int64_t value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next != end || begin == end) return std::nullopt;
    if (value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
    return value;
}

}  // namespace

uint32_t IPStrToNum(const std::string& text) {
    uint32_t result = 0;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t dot = part < 3 ? text.find('.', start) : std::string::npos;
        if (part < 3 && dot == std::string::npos) {
            throw EConvertError("'" + text + "' is not a valid IP address");
        }
        const std::string piece = text.substr(start, dot == std::string::npos ? dot : dot - start);
        const auto value = ReadDecimal(piece);
        if (!value) throw EConvertError("'" + piece + "' is not a valid integer value");
        result = (result << 8) + static_cast<uint32_t>(*value);
        start = dot + 1;
    }
    return result;
}

std::string NumToIPStr(uint32_t n) {
    return std::to_string(n >> 24) + "." + std::to_string((n >> 16) & 0xFF) + "." +
           std::to_string((n >> 8) & 0xFF) + "." + std::to_string(n & 0xFF);
}

std::string IPSortKey(const std::string& text) {
    const std::string trimmed = Trim(text);
    int octets[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int part = 0; part < 4 && start <= trimmed.size(); ++part) {
        const size_t dot = trimmed.find('.', start);
        const std::string piece =
            Trim(trimmed.substr(start, dot == std::string::npos ? dot : dot - start));
        const auto value = ReadDecimal(piece);
        if (!value || *value >= 256) return {};
        octets[part] = static_cast<int>(static_cast<uint8_t>(*value));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    char key[16];
    std::snprintf(key, sizeof key, "%3d.%3d.%3d.%3d", octets[0], octets[1], octets[2], octets[3]);
    return key;
}

std::optional<uint32_t> ParseDottedAddress(const std::string& text) {
    uint32_t result = 0;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t dot = text.find('.', start);
        if ((part < 3) == (dot == std::string::npos)) return std::nullopt;
        const std::string piece = text.substr(start, dot == std::string::npos ? dot : dot - start);
        if (piece.empty() || piece.size() > 3) return std::nullopt;
        unsigned value = 0;
        const auto [next, error] =
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc() || next != piece.data() + piece.size() || value > 255) {
            return std::nullopt;
        }
        result = (result << 8) | value;
        start = dot + 1;
    }
    return result;
}

bool IsSkippedAddressText(const std::string& text) {
    const auto endsWith = [&](const char* tail, size_t length) {
        return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
    };
    return endsWith(".0", 2) || endsWith("255", 3);
}

}  // namespace hsweep
