// Packet framing, packet numbers and the hexadecimal reader.
#include <gtest/gtest.h>

#include <string>

#include "framing.h"
#include "link_internal.h"
#include "socket.h"

namespace {

struct FramingCase {
    int new_protocol;
    int epson;
    unsigned char number;
    std::string command;
    std::string packet;
};

TEST(Framing, PacketsMatchTheWireFormat) {
    const FramingCase cases[] = {
        {0, 0, 0x22, "*", std::string("\x02\x22\x2a\x03") + "0051"},
        {1, 0, 0x22, "*", std::string("\x02\x22\x1b\x2a\x03") + "006c"},
        // Sum 027Fh: lower-case digits normally, upper-case in Epson mode.
        {0, 0, 0x7E, "\xff\xfd", std::string("\x02\x7e\xff\xfd\x03") + "027f"},
        {0, 1, 0x7E, "\xff\xfd", std::string("\x02\x7e\xff\xfd\x03") + "027F"},
    };
    for (const FramingCase& c : cases) {
        ProtocolMode(c.new_protocol);
        SetModoEpson(c.epson);
        Puertos[3].PacketNumber = c.number;
        ArmaPaqueteFiscal(3, c.command.c_str());
        EXPECT_EQ(std::string(Puertos[3].Packet), c.packet);
    }
    ProtocolMode(0);
    SetModoEpson(0);
}

TEST(Framing, PacketNumbersStepByTwoAndWrapTo20) {
    const std::pair<unsigned char, unsigned char> steps[] = {
        {0x20, 0x22}, {0x22, 0x24}, {0x7C, 0x7E}, {0x7E, 0x20}, {0x7F, 0x20}, {0x00, 0x02}};
    for (auto [from, to] : steps) {
        Puertos[3].PacketNumber = from;
        IncrementPacketNumber(3);
        EXPECT_EQ(Puertos[3].PacketNumber, to) << int(from);
    }
}

TEST(Framing, XtoiReadsFourCharactersWithoutValidation) {
    const std::pair<const char*, int> cases[] = {
        {"0A1f", 0x0A1F}, {"00G0", 0x0100}, {"0600", 0x0600}, {"ffff", 0xFFFF}, {"0080\x1c", 0x80}};
    for (auto [text, value] : cases) EXPECT_EQ(xtoi(text), value) << text;
}

}  // namespace
