// Packet framing of the fiscal protocol: control bytes, packet numbers and checksums.
//
// A packet is STX, the packet number, ESC (new protocol only), the data, ETX and four
// hexadecimal checksum digits; the checksum is the sum of the bytes from STX through ETX,
// modulo 65536.
#ifndef TALLYLINK_FRAMING_H
#define TALLYLINK_FRAMING_H

#include <cstddef>

#include "tallylink.h"

namespace ctl {
constexpr unsigned char STX = 0x02;
constexpr unsigned char ETX = 0x03;
constexpr unsigned char ACK = 0x06;
constexpr unsigned char NAK = 0x15;
constexpr unsigned char DC2 = 0x12;
constexpr unsigned char DC4 = 0x14;
constexpr unsigned char ESC = 0x1B;
constexpr unsigned char FS = 0x1C;
}  // namespace ctl

// Longest command that fits the packet buffer with its framing (one byte less under the new
// protocol, which adds ESC).
constexpr int kMaxCommandOld = TALLY_BUFFER_SIZE - 8;
constexpr int kMaxCommandNew = TALLY_BUFFER_SIZE - 9;

// Sum of `length` bytes as unsigned values, modulo 65536.
unsigned int PacketSum(const char* bytes, std::size_t length);
// Writes four hexadecimal digits of `sum` (upper case when `upper`) at `out`.
void FormatChecksum(unsigned int sum, bool upper, char* out);

// Advances the record's packet number by 2, wrapping from 0x7E to 0x20.
void IncrementPacketNumber(int handle);
// Frames `command` into the record's Packet with the current packet number. The caller has
// checked that the command fits.
void ArmaPaqueteFiscal(int handle, const char* command);

#endif
