#include "codepage.h"

#include <gtest/gtest.h>

#include <string>

using namespace tally::codepage;

TEST(Codepage, EveryUpperByteRoundTrips) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        EXPECT_EQ(UnicodeToCp850(Cp850ToUnicode(static_cast<unsigned char>(b))), b) << b;
    }
    EXPECT_EQ(UnicodeToCp850(U'€'), 0);  // code page 850 has no euro sign
}

TEST(Codepage, Utf8ToCp850) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abc", "abc"},
        {"\xC3\xB1", "\xA4"},            // ñ
        {"Cami\xC3\xB3n", "Cami\xA2n"},  // Camión
        {"\xE2\x82\xAC", "?"},           // € is not in CP850
        {"\xF4\x1C"
         "A",
         "\xF4\x1C"
         "A"},                     // attribute byte before a separator is kept
        {"\xC3", "\xC3"},          // cut sequence is kept as a byte
        {"\xC0\x80", "\xC0\x80"},  // overlong form is not UTF-8
    };
    for (const auto& c : cases) {
        char out[64];
        const auto n = Utf8ToCp850(c.in, out, sizeof out);
        EXPECT_EQ(std::string(out, n), c.out) << c.in;
    }
}

TEST(Codepage, BuffersAreNeverOverrun) {
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(Cp850ToUtf8("\xA4\xA4\xA4", out, 4), 2u);  // one ñ (2 bytes) and the NUL fit
    EXPECT_EQ(std::string(out), "\xC3\xB1");
    EXPECT_EQ(Utf8ToCp850("abcdef", out, 4), 3u);
    EXPECT_EQ(std::string(out), "abc");
    EXPECT_EQ(Utf8ToCp850("abc", out, 0), 0u);
}

// The converted length is what the conversion writes with room enough, even for input longer
// than any buffer.
TEST(Codepage, ConvertedLengthCountsOneBytePerCharacter) {
    struct Case {
        std::string in;
        std::size_t length;
    };
    const std::string long_text(5000, 'a');
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 3}, Case{"\xC3\xA9\xC3\xA9", 2}, Case{"\xE2\x82\xAC", 1},
          Case{"\xF4x\xC3", 3}, Case{"\xF0\x9F\x98\x80!", 2}, Case{long_text, 5000}}) {
        EXPECT_EQ(Utf8ToCp850Length(c.in), c.length) << c.in;
        if (c.in.size() < 64) {
            char out[64];
            EXPECT_EQ(Utf8ToCp850(c.in, out, sizeof out), c.length) << c.in;
        }
    }
}

TEST(Codepage, TerminalKeepsUtf8AndConvertsCp850) {
    EXPECT_EQ(TerminalText("Versi\xC3\xB3n"), "Versi\xC3\xB3n");  // literal from the sources
    EXPECT_EQ(TerminalText("Versi\xA2n"), "Versi\xC3\xB3n");      // typed CP850 byte
    EXPECT_EQ(TerminalWidth("Versi\xC3\xB3n"), 7u);
    EXPECT_EQ(TerminalWidth("Versi\xA2n"), 7u);
    EXPECT_EQ(TerminalText("\xB3"), "\xE2\x94\x82");  // box drawing line
}
