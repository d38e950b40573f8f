// The key decoder: byte strings as terminals send them, in, key classes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/key_decoder.h"
#include "utils.h"

namespace {

using Console::Key;
using Console::KeyClass;

// Keys decoded from `bytes`; `timeout` reports that nothing followed the last byte.
std::vector<std::pair<KeyClass, char>> Decode(const std::string& bytes, bool timeout = true) {
    Console::KeyDecoder decoder;
    for (unsigned char b : bytes) decoder.Feed(b);
    if (timeout && decoder.Pending()) decoder.Timeout();
    std::vector<std::pair<KeyClass, char>> keys;
    Key key{};
    while (decoder.Next(key)) keys.emplace_back(key.key_class, key.character);
    return keys;
}

TEST(KeyDecoder, SortsTerminalBytesIntoKeyClasses) {
    using namespace Console;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::pair<KeyClass, char>> expected;
    } cases[] = {
        {"letters",
         "aZ 9",
         {{REGULAR_KEY, 'a'}, {REGULAR_KEY, 'Z'}, {REGULAR_KEY, ' '}, {REGULAR_KEY, '9'}}},
        {"enter as CR and LF", "\r\n", {{ENTER, 0}, {ENTER, 0}}},
        {"tab, both backspaces", "\t\x7f\x08", {{TAB, 0}, {BACKSPACE, 0}, {BACKSPACE, 0}}},
        {"arrows CSI",
         "\x1b[A\x1b[B\x1b[D\x1b[C",
         {{ARROW_UP, 0}, {ARROW_DOWN, 0}, {ARROW_LEFT, 0}, {ARROW_RIGHT, 0}}},
        {"arrows SS3", "\x1bOA\x1bOD", {{ARROW_UP, 0}, {ARROW_LEFT, 0}}},
        {"home and end, three forms",
         "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~",
         {{HOME, 0}, {END, 0}, {HOME, 0}, {END, 0}, {HOME, 0}, {END, 0}}},
        {"editing keys",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {{INSERT, 0}, {DELETE, 0}, {PAGE_UP, 0}, {PAGE_DOWN, 0}}},
        {"lone ESC after a pause", "\x1b", {{ESCAPE, 0}}},
        // Alt+letter arrives as ESC and the letter at once: neither ESC nor the letter.
        {"Alt+letters are skipped",
         "\x1bx\x1b"
         "bc",
         {{REGULAR_KEY, 'c'}}},
        {"Alt+Enter and Alt+accented letter are skipped",
         "\x1b\r\x1b\xc3\xb1n",
         {{REGULAR_KEY, 'n'}}},
        {"two ESCs", std::string("\x1b\x1b"), {{ESCAPE, 0}, {ESCAPE, 0}}},
        {"function keys are skipped", "\x1bOP\x1b[15~a\x1b[24~", {{REGULAR_KEY, 'a'}}},
        {"modified arrows are skipped", "\x1b[1;5Ab", {{REGULAR_KEY, 'b'}}},
        {"Ctrl+letters are skipped",
         "\x01\x02\x04\x1a"
         "c",
         {{REGULAR_KEY, 'c'}}},
        {"Ctrl+C without a signal", "\x03", {{BREAK, 0}}},
        {"accented letters as code page 850",
         "\xc3\xa9\xc3\xb1\xc3\x91\xc2\xbf",
         {{REGULAR_KEY, '\x82'},
          {REGULAR_KEY, '\xa4'},
          {REGULAR_KEY, '\xa5'},
          {REGULAR_KEY, '\xa8'}}},
        {"characters code page 850 lacks are dropped",
         "\xe2\x82\xac"
         "d",
         {{REGULAR_KEY, 'd'}}},
        {"invalid UTF-8 is skipped",
         "\xff\xc3(\x80"
         "e",
         {{REGULAR_KEY, '('}, {REGULAR_KEY, 'e'}}},
        {"overlong form is skipped",
         "\xc0\xaf"
         "f",
         {{REGULAR_KEY, 'f'}}},
        {"broken control sequence", "\x1b[1\x7f", {{BACKSPACE, 0}}},
        {"broken SS3 sequence", "\x1bO\x7f", {{BACKSPACE, 0}}},
        {"Alt+O and Alt+[ held are skipped, not read as sequences",
         "\x1bO\x1bO\x1bO\x1b[\x1b[\x1b[",
         {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.expected) << c.name;
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
    Console::KeyDecoder decoder;
    decoder.Feed(0x1b);
    EXPECT_TRUE(decoder.Pending());
    EXPECT_FALSE(decoder.HasKey());
    decoder.Feed('[');
    decoder.Feed('5');
    EXPECT_TRUE(decoder.Pending());
    decoder.Feed('~');
    Key key{};
    ASSERT_TRUE(decoder.Next(key));
    EXPECT_EQ(key.key_class, Console::PAGE_UP);
    EXPECT_FALSE(decoder.Pending());
    // An unfinished sequence that times out is dropped, not taken as ESC.
    decoder.Feed(0x1b);
    decoder.Feed('[');
    decoder.Timeout();
    EXPECT_FALSE(decoder.Next(key));
}

TEST(KeyDecoder, TerminalSequencesOverrideTheFallback) {
    Console::KeyDecoder decoder;
    decoder.AddSequence("\x1b[Z", Console::TAB);  // a terminal's own key
    decoder.AddSequence("x", Console::ENTER);     // not a sequence: ignored
    for (unsigned char b : std::string("\x1b[Zx")) decoder.Feed(b);
    Key key{};
    ASSERT_TRUE(decoder.Next(key));
    EXPECT_EQ(key.key_class, Console::TAB);
    ASSERT_TRUE(decoder.Next(key));
    EXPECT_EQ(key.key_class, Console::REGULAR_KEY);
}

// GetKey and the key utilities over the scripted keyboard.
class ScriptedKeys : public ::testing::Test {
  protected:
    void TearDown() override { Console::ResetTestSeam(); }
};

TEST_F(ScriptedKeys, GetKeySkipsKeysWithoutClassAndEndsWithBreak) {
    Console::ScriptInput("\x1b[15~q");
    ASSERT_TRUE(Console::KeyPressed());  // the function key is waiting...
    char key = 0;
    EXPECT_EQ(Console::GetKey(key), Console::REGULAR_KEY);  // ...but GetKey skips it
    EXPECT_EQ(key, 'q');
    EXPECT_FALSE(Console::KeyPressed());
    key = 'k';
    EXPECT_EQ(Console::GetKey(key), Console::BREAK);
    EXPECT_EQ(key, 'k');                              // other classes leave the key alone
    EXPECT_EQ(Console::GetKey(key), Console::BREAK);  // and again: never a hang
    EXPECT_TRUE(Console::InputEnded());
    Console::ScriptInput("x");  // more keys: the input goes on
    EXPECT_FALSE(Console::InputEnded());
}

TEST_F(ScriptedKeys, GetchValues) {
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    } cases[] = {
        {"letter", "s", 's'},
        {"ESC", "\x1b", 27},
        {"ESC sequence start then ESC", "\x1b\x1b", 27},
        {"accented letter comes back negative", "\xc3\xa1", static_cast<signed char>('\xa0')},
        {"Enter", "\r", 0},
        {"arrow", "\x1b[A", 0},
        {"end of input", "", 0},
    };
    for (const auto& c : cases) {
        Console::ResetTestSeam();
        Console::ScriptInput(c.bytes);
        EXPECT_EQ(Getch(), c.expected) << c.name;
    }
}

TEST_F(ScriptedKeys, ESCPressedReadsAndDropsOtherKeys) {
    Console::ScriptInput("");
    EXPECT_EQ(ESCPressed(), 0);  // nothing waiting: returns at once
    Console::ScriptInput("a\x1b");
    EXPECT_EQ(ESCPressed(), 0);  // 'a' is read and dropped
    EXPECT_EQ(ESCPressed(), 1);
    EXPECT_FALSE(KeyPressed());
    // A waiting function key: ESCPressed goes on to the next key that has a class.
    Console::ScriptInput("\x1bOQ\x1b");
    EXPECT_EQ(ESCPressed(), 1);
}

}  // namespace
