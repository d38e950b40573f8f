#include "framing.h"

#include <cstring>

#include "link_internal.h"

unsigned int PacketSum(const char* bytes, std::size_t length) {
    unsigned int sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += static_cast<unsigned char>(bytes[i]);
    return sum & 0xFFFF;
}

void FormatChecksum(unsigned int sum, bool upper, char* out) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int i = 3; i >= 0; --i) {
        out[i] = digits[sum & 0xF];
        sum >>= 4;
    }
}

void IncrementPacketNumber(int handle) {
    Puerto& p = Puertos[handle];
    unsigned char next = static_cast<unsigned char>(p.PacketNumber + 2);
    p.PacketNumber = (next & 0x80) ? 0x20 : next;
}

void ArmaPaqueteFiscal(int handle, const char* command) {
    Puerto& p = Puertos[handle];
    FISdebug("Arma paquete <%s>", command);
    std::size_t n = 0;
    p.Packet[n++] = static_cast<char>(ctl::STX);
    p.Packet[n++] = static_cast<char>(p.PacketNumber);
    if (LoadSetting(New_Protocol)) p.Packet[n++] = static_cast<char>(ctl::ESC);
    std::size_t length = std::strlen(command);
    std::memcpy(p.Packet + n, command, length);
    n += length;
    p.Packet[n++] = static_cast<char>(ctl::ETX);
    FormatChecksum(PacketSum(p.Packet, n), LoadSetting(ModoEpson) != 0, p.Packet + n);
    p.Packet[n + 4] = '\0';
    FISdebug("Buffer a transmitir: <%s>", p.Packet);
}
