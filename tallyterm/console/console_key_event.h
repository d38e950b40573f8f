// A key event of a Windows console, turned into the bytes a UTF-8 xterm sends for the same
// key, so that one key decoder serves both platforms.
//
// Plain values only (no system header): the Windows layer copies its KEY_EVENT_RECORD into a
// ConsoleKeyEvent, and tests build events by hand.
#ifndef TALLYTERM_CONSOLE_CONSOLE_KEY_EVENT_H
#define TALLYTERM_CONSOLE_CONSOLE_KEY_EVENT_H

#include <string>

namespace Console {

struct ConsoleKeyEvent {
    bool key_down = true;
    unsigned short virtual_key = 0;   // the system's virtual-key code
    char16_t character = 0;           // the UTF-16 unit the key types, 0 when none
    unsigned long control_state = 0;  // the system's control-key flags (see below)
};

// Control-key flags of the event, as the system sets them.
constexpr unsigned long kRightAltPressed = 0x0001;
constexpr unsigned long kLeftAltPressed = 0x0002;
constexpr unsigned long kRightCtrlPressed = 0x0004;
constexpr unsigned long kLeftCtrlPressed = 0x0008;

// The bytes of one key event, empty when it stands for no key (key releases, bare Shift, Ctrl
// or Alt presses). Editing and function keys give their xterm sequences whatever their
// modifiers; Alt with a character (not AltGr, which the system reports as Ctrl+Alt) puts ESC
// before it; ESC and Ctrl+Break are known by their key, whatever character comes with them; a
// character typed with Alt and the keypad arrives with the release of Alt. Characters come as
// UTF-8; a half of a surrogate pair, which code page 850 cannot hold anyway, gives nothing, and
// so does a control character (Ctrl+letter): Ctrl+M is not Return, nor Ctrl+[ ESC.
std::string TerminalBytes(const ConsoleKeyEvent& event);

}  // namespace Console

#endif
