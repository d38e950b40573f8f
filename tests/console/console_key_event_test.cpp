// Windows console key events: through the same decoder as a terminal's bytes, to key classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_key_event.h"
#include "console/key_decoder.h"

namespace {

using namespace Console;

// The keys of a run of events, read as the Windows console layer reads them: every event is
// whole, so a decoder still waiting after the last one is told that nothing follows.
std::vector<std::pair<KeyClass, char>> Keys(const std::vector<ConsoleKeyEvent>& events) {
    KeyDecoder decoder;
    std::vector<std::pair<KeyClass, char>> keys;
    for (const auto& event : events) {
        for (unsigned char b : TerminalBytes(event)) decoder.Feed(b);
        if (decoder.Pending()) decoder.Timeout();
        Key key{};
        while (decoder.Next(key)) keys.emplace_back(key.key_class, key.character);
    }
    return keys;
}

ConsoleKeyEvent Down(unsigned short vk, char16_t c = 0, unsigned long state = 0) {
    return {true, vk, c, state};
}
ConsoleKeyEvent Up(unsigned short vk, char16_t c = 0, unsigned long state = 0) {
    return {false, vk, c, state};
}

TEST(ConsoleKeyEvent, KeysOfTheConsoleReachTheirClasses) {
    constexpr unsigned short kShift = 0x10, kAlt = 0x12;
    struct Case {
        const char* name;
        std::vector<ConsoleKeyEvent> events;
        std::vector<std::pair<KeyClass, char>> expected;
    } cases[] = {
        {"a letter, pressed and released", {Down('A', u'a'), Up('A', u'a')}, {{REGULAR_KEY, 'a'}}},
        {"accented letters become their code page 850 byte",
         {Down(0, u'ñ'), Down(0, u'É')},
         {{REGULAR_KEY, '\xa4'}, {REGULAR_KEY, '\x90'}}},
        {"a character code page 850 lacks is dropped", {Down(0, u'€')}, {}},
        {"editing keys",
         {Down(0x0D, u'\r'), Down(0x09, u'\t'), Down(0x08, u'\b'), Down(0x2E), Down(0x2D)},
         {{ENTER, 0}, {TAB, 0}, {BACKSPACE, 0}, {DELETE, 0}, {INSERT, 0}}},
        {"arrows, Home, End, PgUp, PgDn",
         {Down(0x26), Down(0x28), Down(0x25), Down(0x27), Down(0x24), Down(0x23), Down(0x21),
          Down(0x22)},
         {{ARROW_UP, 0},
          {ARROW_DOWN, 0},
          {ARROW_LEFT, 0},
          {ARROW_RIGHT, 0},
          {HOME, 0},
          {END, 0},
          {PAGE_UP, 0},
          {PAGE_DOWN, 0}}},
        {"ESC with its character, and without one as wine sends it",
         {Down(0x1B, u'\x1b'), Down(0x1B)},
         {{ESCAPE, 0}, {ESCAPE, 0}}},
        {"ESC right before a letter is still ESC, then the letter",
         {Down(0x1B), Down('X', u'x')},
         {{ESCAPE, 0}, {REGULAR_KEY, 'x'}}},
        {"Ctrl+Break", {Down(0x03)}, {{BREAK, 0}}},
        {"function keys and bare modifiers have no class",
         {Down(0x70), Down(0x74), Down(0x7B), Down(kShift), Down(kAlt, 0, kLeftAltPressed),
          Down('1', u'1')},
         {{REGULAR_KEY, '1'}}},
        {"AltGr (Ctrl+Alt) types its character",
         {Down('2', u'@', kRightAltPressed | kLeftCtrlPressed)},
         {{REGULAR_KEY, '@'}}},
        {"a code typed with Alt on the keypad arrives with the release of Alt",
         {Down(kAlt, 0, kLeftAltPressed), Down(0x61, 0, kLeftAltPressed),
          Up(0x61, 0, kLeftAltPressed), Up(kAlt, u'ñ')},
         {{REGULAR_KEY, '\xa4'}}},
        {"Ctrl+letter has no class", {Down('A', u'\x01', kLeftCtrlPressed)}, {}},
        {"nor has a Ctrl+letter whose control character an editing key also sends",
         {Down('M', u'\r', kLeftCtrlPressed), Down('I', u'\t', kRightCtrlPressed),
          Down('H', u'\b', kLeftCtrlPressed), Down(0xDB, u'\x1b', kLeftCtrlPressed),
          Up(kAlt, u'\r')},
         {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Keys(c.events), c.expected) << c.name;
}

TEST(ConsoleKeyEvent, AltWithACharacterIsSentAsATerminalSendsIt) {
    // Alt+a is ESC a, as a terminal with meta-sends-escape sends it: the decoder decides what
    // that means, the same way on both systems.
    EXPECT_EQ(TerminalBytes(Down('A', u'a', kLeftAltPressed)),
              "\x1b"
              "a");
    EXPECT_EQ(TerminalBytes(Down('A', u'a', kRightAltPressed)),
              "\x1b"
              "a");
    EXPECT_EQ(TerminalBytes(Down(0x74)), "\x1b[15~");
    EXPECT_EQ(TerminalBytes(Down(0, u'\xd83d')), "") << "half a surrogate pair";
}

}  // namespace
