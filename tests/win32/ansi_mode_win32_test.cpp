// ANSI mode on Windows: the caller's text in the ANSI code page (1252 here) travels in the
// printer's OEM code page (850) from the second byte on, the first F4h stays as it is, and the
// answer comes back in the ANSI code page.
#include <windows.h>

#include "link_fixture.h"

namespace {

const std::string kAck = "\x06";

using AnsiModeTest = LinkTest;

TEST_F(AnsiModeTest, ConvertsAllButTheCommandByteAndF4) {
    if (GetACP() != 1252 || GetOEMCP() != 850)
        GTEST_SKIP() << "needs code pages 1252 and 850 (a Spanish locale)";
    FakePeer peer;
    const std::string sent =
        "b\x1c\xd1"
        "and\xfa\xf4\xe9";  // b FS Ñandú F4 é
    const std::string wire =
        "b\x1c\xa5"
        "and\xa3\xf4\x82";
    peer.Run([&](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), Frame(0x22, wire));
        c.Send(kAck + Frame(0x22,
                            "b\x1c"
                            "0080\x1c"
                            "0600\x1c"
                            "Se\xa4or"));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port(), 3000, 1);
    EXPECT_EQ(MandaPaqueteFiscal(h, sent.c_str()), 0);
    peer.Join();
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600\x1c"
              "Se\xf1or");
}

TEST_F(AnsiModeTest, AsciiModePassesBytesUnchanged) {
    FakePeer peer;
    const std::string sent =
        "b\x1c\xd1"
        "and\xfa";
    peer.Run([&](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), Frame(0x22, sent));
        c.Send(kAck + Frame(0x22,
                            "b\x1c"
                            "0080\x1c"
                            "0600\x1c"
                            "Se\xa4or"));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port(), 3000, 0);
    EXPECT_EQ(MandaPaqueteFiscal(h, sent.c_str()), 0);
    peer.Join();
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600\x1c"
              "Se\xa4or");
}

}  // namespace
