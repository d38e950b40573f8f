// ANSI mode on Windows: the caller's text in the ANSI code page (1252 here) travels in the
// printer's OEM code page (850) from the second byte on, the first F4h stays as it is, and the
// answer comes back in the ANSI code page. ASCII mode passes every byte as it is.
#include <windows.h>

#include "link_fixture.h"

namespace {

struct AnsiCase {
    const char* name;
    int mode;
    std::string sent;         // the caller's command
    std::string wire;         // the command in the packet
    std::string answer_back;  // the answer text the caller gets for "Señor" in code page 850
};

class AnsiModeTest : public LinkTest, public ::testing::WithParamInterface<AnsiCase> {};

TEST_P(AnsiModeTest, CommandAndAnswer) {
    const AnsiCase& c = GetParam();
    if (c.mode == 1 && (GetACP() != 1252 || GetOEMCP() != 850))
        GTEST_SKIP() << "needs code pages 1252 and 850 (a Spanish locale)";
    FakePeer peer;
    peer.Run([&](PeerConnection& connection) {
        EXPECT_EQ(connection.ReadPacket(), Frame(0x22, c.wire));
        connection.Send("\x06" + Frame(0x22,
                                       "b\x1c"
                                       "0080\x1c"
                                       "0600\x1c"
                                       "Se\xa4or"));
        EXPECT_EQ(connection.Read(1), "\x06");
    });
    int h = Open(peer.port(), 3000, c.mode);
    EXPECT_EQ(MandaPaqueteFiscal(h, c.sent.c_str()), 0);
    peer.Join();
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600\x1c" +
                  c.answer_back);
}

// b FS Ñandú F4 é, in code page 1252 (F4h alone would be ô, 93h in 850).
INSTANTIATE_TEST_SUITE_P(Modes, AnsiModeTest,
                         ::testing::Values(AnsiCase{"Ansi", 1,
                                                    "b\x1c\xd1"
                                                    "and\xfa\xf4\xe9",
                                                    "b\x1c\xa5"
                                                    "and\xa3\xf4\x82",
                                                    "Se\xf1or"},
                                           AnsiCase{"Ascii", 0,
                                                    "b\x1c\xd1"
                                                    "and\xfa\xf4\xe9",
                                                    "b\x1c\xd1"
                                                    "and\xfa\xf4\xe9",
                                                    "Se\xa4or"}),
                         [](const ::testing::TestParamInfo<AnsiCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
