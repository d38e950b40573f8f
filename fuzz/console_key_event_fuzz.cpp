// The Windows console's key events, turned into terminal bytes and read by the key decoder as
// the Windows console layer reads them (every event whole, held keys repeated): whatever the
// event (any virtual key, any UTF-16 unit, any control-key flags, pressed or released), the
// keys that come out are those the console's key table gives it.
//
//   - a release gives nothing, except the release of Alt carrying a character typed with Alt
//     on the keypad, which is that character;
//   - the editing keys (Ctrl+Break, Backspace, Tab, Return, Escape, Page Up/Down, End, Home,
//     the arrows, Insert, Delete) give their class, once per repeat, whatever the character
//     and the modifiers;
//   - function keys, bare Shift/Ctrl/Alt, keys without a character, halves of surrogate pairs
//     and control characters (Ctrl+letter) give nothing; Alt with a character (not AltGr,
//     which is Ctrl+Alt) gives nothing, as Alt+key does on a terminal;
//   - any other character is a regular key carrying its code page 850 byte, once per repeat,
//     or nothing when code page 850 lacks it.
#include <cstdlib>
#include <string>
#include <vector>

#include "codepage.h"
#include "console_key_event.h"
#include "fuzz_input.h"
#include "key_decoder.h"

namespace {

using namespace Console;

struct Expected {
    bool known = true;  // false: the table says nothing (DEL, 7Fh): any key is accepted
    std::vector<Key> keys;
};

KeyClass EditingClass(unsigned short vk, bool& found) {
    found = true;
    switch (vk) {
        case 0x03:
            return BREAK;
        case 0x08:
            return BACKSPACE;
        case 0x09:
            return TAB;
        case 0x0D:
            return ENTER;
        case 0x1B:
            return ESCAPE;
        case 0x21:
            return PAGE_UP;
        case 0x22:
            return PAGE_DOWN;
        case 0x23:
            return END;
        case 0x24:
            return HOME;
        case 0x25:
            return ARROW_LEFT;
        case 0x26:
            return ARROW_UP;
        case 0x27:
            return ARROW_RIGHT;
        case 0x28:
            return ARROW_DOWN;
        case 0x2D:
            return INSERT;
        case 0x2E:
            return DELETE;
        default:
            found = false;
            return REGULAR_KEY;
    }
}

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The key of a typed character: its code page 850 byte, none when the code page lacks it or
// it is a control character.
Expected CharacterKey(char16_t c, unsigned repeat) {
    Expected e;
    if (c == 0x7F) {
        e.known = false;
        return e;
    }
    if (c < 0x20 || IsSurrogate(c)) return e;
    const unsigned char byte = tally::codepage::UnicodeToCp850(c);
    if (byte == 0) return e;
    for (unsigned i = 0; i < repeat; ++i) e.keys.push_back({REGULAR_KEY, static_cast<char>(byte)});
    return e;
}

Expected ExpectedKeys(const ConsoleKeyEvent& event, unsigned repeat) {
    constexpr unsigned short kShift = 0x10, kControl = 0x11, kAlt = 0x12, kF1 = 0x70, kF12 = 0x7B;
    if (!event.key_down) {
        if (event.virtual_key == kAlt && event.character != 0)
            return CharacterKey(event.character, 1);
        return {};
    }
    bool editing = false;
    const KeyClass key_class = EditingClass(event.virtual_key, editing);
    if (editing) {
        Expected e;
        for (unsigned i = 0; i < repeat; ++i) e.keys.push_back({key_class, 0});
        return e;
    }
    const unsigned short vk = event.virtual_key;
    if ((vk >= kF1 && vk <= kF12) || vk == kShift || vk == kControl || vk == kAlt) return {};
    const bool alt = (event.control_state & (kLeftAltPressed | kRightAltPressed)) != 0;
    const bool ctrl = (event.control_state & (kLeftCtrlPressed | kRightCtrlPressed)) != 0;
    if (event.character == 0 || (alt && !ctrl)) return {};
    return CharacterKey(event.character, repeat);
}

// Virtual keys worth meeting often: the table's, the modifiers, function keys, letters.
const unsigned short kKeys[] = {0x03, 0x08, 0x09, 0x0D, 0x10, 0x11, 0x12, 0x1B, 0x21,
                                0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x2D, 0x2E,
                                0x70, 0x7B, 0x41, 0x4D, 0x49, 0x48, 0xDB, 0x61, 0x00};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    KeyDecoder decoder;
    while (!in.Empty()) {
        ConsoleKeyEvent event;
        const uint8_t flags = in.Byte();
        event.key_down = (flags & 1) == 0;
        event.virtual_key = (flags & 2) ? static_cast<unsigned short>(in.Byte() | in.Byte() << 8)
                                        : kKeys[in.Pick(std::size(kKeys))];
        event.character = (flags & 4) ? static_cast<char16_t>(in.Byte() | in.Byte() << 8)
                                      : static_cast<char16_t>(in.Byte());
        event.control_state = (flags >> 3) & 0x0F;
        const unsigned repeat = event.key_down ? 1 + ((flags >> 7) ? in.Pick(3) : 0) : 1;

        const std::string bytes = TerminalBytes(event);
        for (unsigned i = 0; i < repeat; ++i) {
            for (unsigned char b : bytes) decoder.Feed(b);
        }
        if (decoder.Pending()) decoder.Timeout();
        if (decoder.Pending()) abort();
        std::vector<Key> keys;
        Key key;
        while (decoder.Next(key)) keys.push_back(key);

        const Expected expected = ExpectedKeys(event, repeat);
        if (!expected.known) continue;
        if (keys.size() != expected.keys.size()) abort();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].key_class != expected.keys[i].key_class ||
                keys[i].character != expected.keys[i].character)
                abort();
        }
    }
    return 0;
}
