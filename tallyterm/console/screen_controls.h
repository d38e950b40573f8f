// The byte sequences that move the cursor and clear the screen on one kind of terminal.
#ifndef TALLYTERM_CONSOLE_SCREEN_CONTROLS_H
#define TALLYTERM_CONSOLE_SCREEN_CONTROLS_H

#include <memory>
#include <string>
#include <vector>

#include "key_decoder.h"

namespace Console {

class ScreenControls {
  public:
    virtual ~ScreenControls() = default;
    virtual std::string Clear() const;
    virtual std::string ClearToEndOfLine() const;
    // Rows and columns count from 1.
    virtual std::string MoveTo(unsigned int row, unsigned int col) const;
    virtual std::string MoveToColumn(unsigned int col) const;
    // The cursor can be moved back over what was written (false for a pipe or a file).
    virtual bool MovesCursor() const { return true; }
    // Output that cannot move the cursor but that someone watches as keys are typed (a pipe
    // through tee to the keyboard's terminal): typed keys are echoed as they come, a deleted
    // character taken back with a backspace.
    virtual bool EchoesKeys() const { return false; }
};

// Output that is not a terminal: no controls at all.
class NoScreenControls : public ScreenControls {
  public:
    std::string Clear() const override { return {}; }
    std::string ClearToEndOfLine() const override { return {}; }
    std::string MoveTo(unsigned int, unsigned int) const override { return {}; }
    std::string MoveToColumn(unsigned int) const override { return {}; }
    bool MovesCursor() const override { return false; }
};

// Output that is not a terminal while the input is one: no controls, but typed keys echoed.
class EchoOnlyControls : public NoScreenControls {
  public:
    bool EchoesKeys() const override { return true; }
};

// The controls and key sequences of the terminal on `fd` from the terminfo database (TERM);
// ANSI controls and no extra keys when the terminal is not described there.
std::unique_ptr<ScreenControls> LoadTerminalDescription(int fd, std::vector<KeySequence>& keys);

// The controls of the console's output: the terminal's own, ANSI while capturing, none
// when output is not a terminal.
const ScreenControls& CurrentScreenControls();

}  // namespace Console

#endif
