#include "console_key_event.h"

namespace Console {

namespace {

// Virtual-key codes of the keys that have a meaning of their own.
enum VirtualKey : unsigned short {
    kCancel = 0x03,  // Ctrl+Break
    kBack = 0x08,
    kTab = 0x09,
    kReturn = 0x0D,
    kShift = 0x10,
    kControl = 0x11,
    kMenu = 0x12,  // Alt
    kEscape = 0x1B,
    kPrior = 0x21,
    kNext = 0x22,
    kEnd = 0x23,
    kHome = 0x24,
    kLeft = 0x25,
    kUp = 0x26,
    kRight = 0x27,
    kDown = 0x28,
    kInsert = 0x2D,
    kDelete = 0x2E,
    kF1 = 0x70,
    kF12 = 0x7B,
};

// The sequence of an editing or function key; null for other keys.
const char* KeySequence(unsigned short virtual_key) {
    switch (virtual_key) {
        case kCancel:
            return "\x03";
        case kBack:
            return "\x7f";
        case kTab:
            return "\t";
        case kReturn:
            return "\r";
        case kEscape:
            return "\x1b";
        case kPrior:
            return "\x1b[5~";
        case kNext:
            return "\x1b[6~";
        case kEnd:
            return "\x1b[F";
        case kHome:
            return "\x1b[H";
        case kLeft:
            return "\x1b[D";
        case kUp:
            return "\x1b[A";
        case kRight:
            return "\x1b[C";
        case kDown:
            return "\x1b[B";
        case kInsert:
            return "\x1b[2~";
        case kDelete:
            return "\x1b[3~";
        default:
            break;
    }
    if (virtual_key >= kF1 && virtual_key <= kF12) {
        static const char* const kFunctionKeys[] = {
            "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
            "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~",
        };
        return kFunctionKeys[virtual_key - kF1];
    }
    return nullptr;
}

void AppendUtf8(std::string& out, char16_t unit) {
    const unsigned int c = unit;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// A character that can be a key of its own: control characters (Ctrl+letter, Ctrl+[ ...) are
// not, since a terminal would read Ctrl+M as Return or Ctrl+[ as ESC; the keys with those
// meanings are known by their virtual key.
bool Typeable(char16_t unit) {
    return unit >= 0x20 && !IsSurrogate(unit);
}

}  // namespace

std::string TerminalBytes(const ConsoleKeyEvent& event) {
    std::string out;
    if (!event.key_down) {
        // Alt held while a code is typed on the keypad: the character comes with its release.
        if (event.virtual_key == kMenu && Typeable(event.character)) {
            AppendUtf8(out, event.character);
        }
        return out;
    }
    if (const char* sequence = KeySequence(event.virtual_key)) return sequence;
    if (event.virtual_key == kShift || event.virtual_key == kControl ||
        event.virtual_key == kMenu || !Typeable(event.character)) {
        return out;
    }
    const bool alt = (event.control_state & (kLeftAltPressed | kRightAltPressed)) != 0;
    const bool ctrl = (event.control_state & (kLeftCtrlPressed | kRightCtrlPressed)) != 0;
    if (alt && !ctrl) out += '\x1b';
    AppendUtf8(out, event.character);
    return out;
}

}  // namespace Console
