// Text from outside the program on the console's screen: recalled history lines and completion
// names never reach the terminal with raw control bytes, cursor columns count what is shown,
// and file-name completion offers names in order.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "console.h"
#include "history.h"
#include "temp_dir.h"
#include "visible_text.h"

namespace {

struct VisibleCase {
    std::string bytes;
    std::string shown;
};

TEST(VisibleText, ControlBytesBecomeTheConsoleGlyphs) {
    const VisibleCase cases[] = {
        {"plain text", "plain text"},
        {"\x1b]0;x\x07", "←]0;x•"},
        {"a\x1c"
         "b",
         "a∟b"},
        {"\x7f", "⌂"},
        {std::string("\x00z", 2), " z"},
        {"\xc2\x9b"
         "2J",
         "\xe2\x94\xac\xc3\xb8"
         "2J"},                  // C1 CSI in UTF-8: shown as its bytes
        {"ni\xa4o", "ni\xa4o"},  // a code page 850 byte stays
        {"a\xc3\xb1"
         "b",
         "a\xc3\xb1"
         "b"},  // UTF-8 stays
    };
    for (const VisibleCase& c : cases) {
        EXPECT_EQ(Console::VisibleText(c.bytes), c.shown) << c.bytes;
    }
    EXPECT_EQ(Console::VisibleWidth("\x1b[2J"), 4u);
    EXPECT_EQ(Console::VisibleWidth("a\xc3\xb1"), 2u);
}

class ConsoleTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Console::History::Reset();
        Console::CaptureOutput(80, 24);
    }
    void TearDown() override {
        Console::ResetTestSeam();
        Console::History::Reset();
    }
};

TEST_F(ConsoleTextTest, RecalledLineShowsItsControlBytesAndTheCursorCountsThem) {
    // A line that, shown raw, would retitle the window and clear the screen.
    std::string hostile = "\x1b]0;owned\x07\x1b[2J";
    Console::History::KeyHandler(Console::ENTER, hostile);
    Console::ScriptInput("\x1b[A\r");  // Up, Enter
    std::string line;
    ASSERT_TRUE(Console::ReadLine(line, "P: ", Console::History::KeyHandler));
    EXPECT_EQ(line, hostile);  // the line itself is kept as it was
    const std::string out = Console::CapturedOutput();
    EXPECT_EQ(out.find("\x1b]"), std::string::npos);
    EXPECT_EQ(out.find('\x07'), std::string::npos);
    EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(out.find("P: ←]0;owned•←[2J"), std::string::npos);
    // After the recall the cursor stands behind the 14 characters shown, in column 4 + 14.
    EXPECT_NE(out.find("\x1b[18G"), std::string::npos) << Console::VisibleText(out);
}

TEST_F(ConsoleTextTest, CompletionListsNamesInOrderWithControlBytesVisible) {
    TempDir dir;
    for (const char* name : {"seq2", "seq1", "seq10", "seq5", "seq8", "se\x1b[2Jq"}) {
        dir.AddFile(name);
    }
    dir.Enter();
    const std::list<std::string> candidates =
        Console::History::Parameters::AutocompleteFiles({"se"});
    const std::list<std::string> sorted = {"se\x1b[2Jq", "seq1", "seq10", "seq2", "seq5", "seq8"};
    EXPECT_EQ(candidates, sorted);

    Console::ScriptInput("se\t\r");
    std::string line;
    Console::ReadLine(line, "> ", Console::History::KeyHandler);
    const std::string out = Console::CapturedOutput();
    EXPECT_NE(out.find("se←[2Jq seq1 seq10 seq2 seq5 seq8"), std::string::npos) << out;
    EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
}

}  // namespace
