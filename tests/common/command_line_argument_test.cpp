#include "command_line_argument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TQuotingCase {
    std::string argument;
    std::string expected;
};

// What the C runtime of a Windows program reads back is the argument itself: a quote inside is
// escaped by one backslash, backslashes before it or before the closing quote are doubled, and
// backslashes elsewhere (the folders of a path) stay single.
TEST(CommandLineArgument, QuotesOnlyWhatTheSplitterWouldBreak) {
    const TQuotingCase cases[] = {
        {"awk.exe", "awk.exe"},
        {R"(C:\tools\awk.exe)", R"(C:\tools\awk.exe)"},
        {"", R"("")"},
        {R"(C:\Program Files\awk.exe)", R"("C:\Program Files\awk.exe")"},
        {"a\tb", "\"a\tb\""},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(end\ )", R"("end\ ")"},
        {R"(C:\my folder\)", R"("C:\my folder\\")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {R"(a\\"b c)", R"("a\\\\\"b c")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tally::CommandLineArgument(c.argument), c.expected) << c.argument;
    }
}

}  // namespace
