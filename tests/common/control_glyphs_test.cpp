#include "control_glyphs.h"

#include <gtest/gtest.h>

#include <string>

using namespace tally::codepage;

TEST(ControlGlyphs, ControlBytesShowAsTheConsoleGlyphs) {
    const struct {
        unsigned char byte;
        const char* shown;
    } cases[] = {
        {0x01, "☺"}, {0x07, "•"}, {0x08, "◘"}, {0x09, "○"}, {0x0A, "◙"}, {0x0D, "♪"}, {0x12, "↕"},
        {0x14, "¶"}, {0x1B, "←"}, {0x1C, "∟"}, {0x1F, "▼"}, {0x7F, "⌂"}, {'A', "A"},  {' ', " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlGlyphs(std::string(1, static_cast<char>(c.byte))), c.shown)
            << static_cast<int>(c.byte);
    }
}

TEST(ControlGlyphs, NoByteValueLeavesAControlByteAndOtherBytesStay) {
    std::string every;
    for (int b = 0; b <= 0xFF; ++b) every += static_cast<char>(b);
    const std::string shown = ControlGlyphs(every);
    for (unsigned char c : shown) EXPECT_FALSE(IsControlByte(c)) << static_cast<int>(c);
    // Printable ASCII and the code page 850 bytes from 80h up pass unchanged, in order.
    EXPECT_NE(shown.find(every.substr(0x20, 0x7F - 0x20)), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 0x80), every.substr(0x80));
}

TEST(ControlGlyphs, KeptBytesStayAsTheyAre) {
    EXPECT_EQ(ControlGlyphs("a\x1b[5m\nb\r", "\n"), "a←[5m\nb♪");
}
