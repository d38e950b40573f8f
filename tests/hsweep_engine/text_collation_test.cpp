// The order of the list's text columns, in both orders the window has sorted them in.
#include "text_collation.h"

#include <gtest/gtest.h>

namespace hsweep {
namespace {

int Sign(int value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

struct TCase {
    const char* a;
    const char* b;
    int codes;       // C and POSIX locales
    int dictionary;  // every other locale
};

const TCase kCases[] = {
    {"a", "A", 0, 0},
    {"Ab", "aB", 0, 0},
    {"N/A", "N/S", -1, -1},
    {"host10", "host9", -1, -1},
    {"21", "110", 1, 1},  // port cells are text: "1" before "2"
    // Punctuation against letters and digits: code order, or before both.
    {"a-b", "ab", -1, -1},
    {"ab", "a_b", 1, 1},
    {"a:b", "a1", 1, -1},
    {"a_b", "aZ", -1, -1},
    {"[x]", "a", -1, -1},
    {"{x}", "a", 1, -1},
    {"~", "0", 1, -1},
    // Control characters count in code order and not at all in dictionary order.
    {"a\x01"
     "b",
     "ab", -1, 0},
    // Accented letters: after every ASCII letter, or with their base letter.
    {"\xc3\xa9", "f", 1, -1},
    {"\xc3\xa9", "e", 1, 1},
    {"\xc3\xa9t\xc3\xa9", "ete", 1, 1},
    {"\xc3\x89", "\xc3\xa9", 0, 0},
    {"\xce\xb1", "z", 1, 1},
    {"", "a", -1, -1},
    {"", "\x01", -1, -1},
};

TEST(TextCollation, OrdersAsTheWindowDid) {
    for (const auto& c : kCases) {
        EXPECT_EQ(c.codes, Sign(CompareCaseless(c.a, c.b, TCollationOrder::Codes)))
            << c.a << " | " << c.b;
        EXPECT_EQ(c.dictionary, Sign(CompareCaseless(c.a, c.b, TCollationOrder::Dictionary)))
            << c.a << " | " << c.b;
        EXPECT_EQ(-c.codes, Sign(CompareCaseless(c.b, c.a, TCollationOrder::Codes)));
        EXPECT_EQ(-c.dictionary, Sign(CompareCaseless(c.b, c.a, TCollationOrder::Dictionary)));
    }
}

}  // namespace
}  // namespace hsweep
