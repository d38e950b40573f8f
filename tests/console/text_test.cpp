// Splitters, the hexadecimal reader, the path helper, tick arithmetic and check values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fiscal_keys.h"
#include "split.h"
#include "ssplit.h"
#include "utils.h"
#include "xntoi.h"

namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
    const char* name;
    const char* separators;  // null = default set
    std::string line;
    int nfields;
    int expected_count;
    Fields expected;  // all nfields slots
};

Fields RunSplit(int (*splitter)(char*, const char**, int), const SplitCase& c, int* count) {
    std::vector<char> line(c.line.begin(), c.line.end());
    line.push_back('\0');
    std::vector<const char*> slots(static_cast<std::size_t>(c.nfields), nullptr);
    const char* previous = setfs(c.separators);
    *count = splitter(line.data(), slots.data(), c.nfields);
    setfs(previous);
    Fields fields;
    for (const char* slot : slots) {
        EXPECT_NE(slot, nullptr) << c.name;  // unfilled slots point to an empty string
        fields.push_back(slot ? slot : "<null>");
    }
    return fields;
}

void ExpectSplit(int (*splitter)(char*, const char**, int), const SplitCase& c) {
    int count = -1;
    const Fields fields = RunSplit(splitter, c, &count);
    EXPECT_EQ(count, c.expected_count) << c.name;
    EXPECT_EQ(fields, c.expected) << c.name;
}

TEST(Split, RunsOfSeparatorsCountAsOneAndTheLastFieldKeepsTheRest) {
    const SplitCase cases[] = {
        {"example", nullptr, "  a  b c  ", 2, 2, {"a", "b c"}},
        {"room left", nullptr, "x y", 4, 2, {"x", "y", "", ""}},
        {"empty", nullptr, "", 3, 0, {"", "", ""}},
        {"separators only", nullptr, " \t\r\n", 2, 0, {"", ""}},
        {"one field", nullptr, "  p q  r ", 1, 1, {"p q  r"}},
        {"SUB ends a file line", nullptr, "a b\x1a", 3, 2, {"a", "b", ""}},
        {"pipe set", "|", "ab|cd||ef|", 4, 3, {"ab", "cd", "ef", ""}},
        {"dotted address", ".", "192.168.0.7", 4, 4, {"192", "168", "0", "7"}},
        {"high bytes match themselves",
         "\xa7",
         "a\xa7"
         "b",
         2,
         2,
         {"a", "b"}},
    };
    for (const auto& c : cases) ExpectSplit(split, c);
}

TEST(Split2, EveryFurtherSeparatorAddsAnEmptyField) {
    const SplitCase cases[] = {
        {"empty middle field", ",", "a,,b", 4, 3, {"a", "", "b", ""}},
        {"blanks by default", nullptr, "x  y", 3, 3, {"x", "", "y"}},
        {"leading separator yields nothing", ",", ",a", 2, 1, {"a", ""}},
        {"trailing separators are cut", ",", "a,,,", 2, 1, {"a", ""}},
        {"empty", ",", "", 2, 0, {"", ""}},
        {"separators only", ",", ",,,", 2, 0, {"", ""}},
        {"last field keeps the rest", ",", "a,b,c,d", 2, 2, {"a", "b,c,d"}},
        {"printer answer",
         "\x1c",
         "\x1c"
         "0080\x1c"
         "0600\x1c\x1c"
         "12",
         5,
         4,
         {"0080", "0600", "", "12", ""}},
    };
    for (const auto& c : cases) ExpectSplit(split2, c);
}

TEST(Setfs, ReturnsThePreviousSetAndNullReinstallsTheDefault) {
    static const char pipe[] = "|";
    EXPECT_EQ(setfs(pipe), fsdefault);
    EXPECT_EQ(setfs(nullptr), pipe);
    EXPECT_EQ(setfs(nullptr), fsdefault);
    EXPECT_EQ(std::string(fsdefault), std::string(" \t\r\n\f\x1a"));
}

TEST(Ssplit, FieldsWithAndWithoutALimit) {
    struct Case {
        std::string text;
        unsigned int maxfields;
        std::string separator;
        Fields expected;
    } cases[] = {
        {"a b  c d ", 2, " ", {"a", "b  c d"}},
        {"  a b  c  ", 1, " ", {"a b  c"}},
        {"a b  c d ", 0, " ", {"a", "b", "c", "d"}},
        {"   ", 0, " ", {}},
        {"", 3, " ", {}},
        {"sub\\dir/file.txt", 0, "\\/", {"sub", "dir", "file.txt"}},
        {"one\ttwo\nthree", 0, split_space, {"one", "two", "three"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ssplit(c.text, c.maxfields, c.separator), c.expected) << c.text;
        EXPECT_EQ(ssplit(c.text, c.separator, c.maxfields), c.expected) << c.text;
    }
    EXPECT_EQ(split_space, std::string(" \t\f\r\n"));
}

TEST(Xntoi, ReadsExactlyTheGivenNumberOfDigits) {
    struct Case {
        const char* digits;
        int len;
        int expected;
    } cases[] = {
        {"00a0", 4, 160},       {"FF", 2, 255},
        {"ff", 2, 255},         {"0600", 4, 0x600},
        {"C080xyz", 4, 0xC080}, {"7fffffff", 8, 0x7fffffff},
        {"1234", 0, 0},         {"9", 1, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(xntoi(c.digits, c.len), c.expected) << c.digits;
    // Exactly `len` characters are read, whatever follows them.
    EXPECT_EQ(xntoi("12\0"
                    "34",
                    2),
              0x12);
}

TEST(GetPathName, DirectoryPartWithinTheBuffer) {
    struct Case {
        const char* file;
        unsigned int size;
        const char* expected;
    } cases[] = {
        {"dir\\seq.txt", 64, "dir"}, {"a/b/c", 64, "a/b"},    {"seq.txt", 64, ""},
        {"/seq.txt", 64, ""},        {"abcdef\\x", 4, "abc"}, {"", 64, ""},
        {"a/b\\c", 64, "a/b"},       {"ab/c", 1, ""},
    };
    for (const auto& c : cases) {
        char path[64];
        std::memset(path, 'Z', sizeof path);
        const unsigned int length = GetPathName(c.file, path, c.size);
        EXPECT_STREQ(path, c.expected) << c.file;
        EXPECT_EQ(length, std::strlen(c.expected)) << c.file;
    }
}

TEST(Ticks, DifferenceSurvivesOneWrapOfTheCounter) {
    struct Case {
        unsigned long later, earlier, expected;
    } cases[] = {
        {1500, 1000, 500},
        {5, 0xFFFFFFFBul, 10},
        {0, 0xFFFFFFFFul, 1},
        {0xFFFFFFFFul, 0, 0xFFFFFFFFul},
        {7, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TickDifference(c.later, c.earlier), c.expected) << c.later << "-" << c.earlier;
    }
    const unsigned long start = MarkTime();
    EXPECT_LE(start, 0xFFFFFFFFul);
    Delay(20);
    const unsigned long elapsed = ElapsedMillisecs(start);
    EXPECT_GE(elapsed, 20ul);
    EXPECT_LT(elapsed, 5000ul);
}

TEST(ESCPrint, FormatsCutAt499AndShowsControlBytesAsGlyphs) {
    EXPECT_STREQ(ESCPrint("Comando  : [%s]",
                          "*\x1c"
                          "1\x1b]2;t\x07\n\x7f"),
                 "Comando  : [*∟1←]2;t•◙⌂]");
    const std::string long_text(800, 'x');
    EXPECT_EQ(std::strlen(ESCPrint("%s", long_text.c_str())), 499u);
    const std::string long_controls(800, '\x1c');
    EXPECT_EQ(ESCPrint("%s", long_controls.c_str()), [] {
        std::string glyphs;
        for (int i = 0; i < 499; ++i) glyphs += "∟";
        return glyphs;
    }());
}

TEST(FiscalKeys, SumsOfEightBitTermsThatDifferOnlyInThePosition) {
    // Hand-computed: code 0x81 (129) -> 0x81.
    // Venezuela "12": ('1'+0+1) + ('2'+1+1) = 50 + 52 = 102; "A": 'A'+1 = 66.
    // Panama    "12": ('1'*1) + ('2'*2 & FF) = 49 + 100 = 149; "A": 65.
    char code[] = "129";
    char f1[] = "12";
    char f2[] = "A";
    char* argv[] = {code, f1, f2};
    EXPECT_EQ(GenKeyVenezuela(3, argv), 0x81u + 102u + 66u);
    EXPECT_EQ(GenKeyPanama(3, argv), 0x81u + 149u + 65u);
    // Positions restart in every field, and each term is kept to 8 bits.
    using tally::fiscal_keys::CharacterTerm;
    using tally::fiscal_keys::Variant;
    EXPECT_EQ(CharacterTerm(Variant::Venezuela, 0xFF, 0), 0u);
    EXPECT_EQ(CharacterTerm(Variant::Panama, 0x80, 1), 0u);
    EXPECT_EQ(CharacterTerm(Variant::Panama, 'z', 3), ('z' * 4u) & 0xFFu);
    // Only the command code: its low byte.
    char big_code[] = "300";
    char* only_code[] = {big_code};
    EXPECT_EQ(GenKeyVenezuela(1, only_code), 300u & 0xFFu);
    EXPECT_EQ(GenKeyPanama(0, only_code), 0u);
    // Long fields never give more than 16 bits.
    std::string many(1000, '\xfe');
    const char* fields[] = {many.c_str()};
    EXPECT_LE(tally::fiscal_keys::CheckValue(Variant::Venezuela, 1, fields, 1), 0xFFFFu);
}

}  // namespace
