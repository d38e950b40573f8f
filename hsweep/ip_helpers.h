// Dotted IPv4 texts, their numbers and the sort key of the result list.
// All functions are pure and thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace hsweep {

// A range field or address text that cannot be read as a number.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "a.b.c.d" to (a << 24) + (b << 16) + c * 256 + d, wrapping in 32 bits. Only the first three
// dots split; every part must be a decimal integer (optional sign), else EConvertError.
uint32_t IPStrToNum(const std::string& text);

// The four octets of n in decimal without padding, joined with ".".
std::string NumToIPStr(uint32_t n);

// Fixed-width key whose plain text order is the numeric order of the octets: each of up to four
// parts written "%3d"; "" when the text is not an address (a host name, say).
std::string IPSortKey(const std::string& text);

// Strict reading of a dotted address: exactly four decimal octets 0..255, nothing else.
std::optional<uint32_t> ParseDottedAddress(const std::string& text);

// True when the address text would be the network or broadcast address of a /24 and is
// therefore never pinged: it ends in ".0" or in "255".
bool IsSkippedAddressText(const std::string& text);

}  // namespace hsweep
