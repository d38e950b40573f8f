// The key logic of the IP address entry field: four octet fields, the caret moving from octet
// to octet as the user types. A front end keeps the four edit controls and their caret and
// selection; it feeds this logic every key, every typed change, every focus and paste, and
// carries out what comes back. Fields are numbered 1..4.
//
// The field advances to the next one after three valid digits, and a period (or the keypad's
// decimal key, or a blank) moves on too. A period typed right after an advance is swallowed
// once: typing "192.168.1.1" the usual way fills the four octets in order instead of skipping
// one after every three-digit octet.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace hsweep::ui {

enum class TIPKey {
    Digit,      // 0..9 of the main keys: typed
    Separator,  // period, the keypad's decimal key, blank: treated as Right
    Left,
    Right,
    Enter,    // Enter or the keypad's Enter: starts what the form's default button does
    Refused,  // keys an address never needs (letters, keypad digits, Home, F-keys, ...): beep
    Control,  // Backspace, Delete, Tab and the like: the edit handles them
    Other,    // other printable characters: dropped quietly
};

struct TIPAction {
    bool Handled = false;    // the key is used up; the edit does not see it
    int Focus = 0;           // 1..4: move to that field, its text selected
    bool SelectAll = false;  // select the current field's text
    bool Beep = false;
    bool Submit = false;  // Enter: the form's default action
};

// What a paste does: nothing, the octet text pasted into the field, or all four set.
struct TIPPaste {
    enum class TKind { Nothing, Octet, Whole } Kind = TKind::Nothing;
    std::string Octet;
    std::array<std::string, 4> Octets;
};

class TIPEntryLogic {
  public:
    // A key pressed in field k, whose text is `text` before the key.
    TIPAction KeyDown(int k, TIPKey key, const std::string& text);
    // The user changed field k's text (typing or deleting) to `text`.
    TIPAction TextChanged(int k, const std::string& text);
    // Field k took the focus, by any means: its text is selected, ready to be typed over.
    TIPAction FocusEntered(int k);
    static TIPPaste Paste(const std::string& clipboard);

    // An empty or blank text counts as "0"; valid when the number is below 256.
    static bool IsValidOctet(const std::string& text);
    // The text field k keeps as it loses the focus: "255" when invalid, "0" when empty.
    static std::string TextOnExit(const std::string& text);
    // The four octets an address text writes into the fields: up to four parts split at the
    // first three dots (a missing part is 0), each a decimal number kept to its low 8 bits;
    // "10.1" gives 10.1.0.0, a part 300 gives 44. A part that is not a number throws
    // EConvertError.
    static std::array<int, 4> OctetsOf(const std::string& text);

  private:
    // The field an advance just moved to; 0 when no advance is pending.
    int advancedTo_ = 0;
};

}  // namespace hsweep::ui
