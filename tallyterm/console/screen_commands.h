// The console's output split into runs of text and the screen controls that ScreenControls
// writes (clear, clear to end of line, cursor to row and column, cursor to column), for a
// console that cannot interpret the controls itself and carries them out through its own
// calls instead. Other escape sequences are dropped: the console writes none, and bytes from
// outside reach the output only as visible marks.
#ifndef TALLYTERM_CONSOLE_SCREEN_COMMANDS_H
#define TALLYTERM_CONSOLE_SCREEN_COMMANDS_H

#include <string_view>
#include <vector>

namespace Console {

struct ScreenCommand {
    enum Kind { Text, ClearScreen, ClearToEndOfLine, MoveTo, MoveToColumn };
    Kind kind;
    std::string_view text;  // Text: the bytes, a part of the output given
    unsigned int row = 1;   // MoveTo; counted from 1
    unsigned int col = 1;   // MoveTo and MoveToColumn; counted from 1
};

// The commands of `output` in order. Text views point into `output`. A sequence cut off at the
// end of `output` is dropped.
std::vector<ScreenCommand> SplitScreenCommands(std::string_view output);

}  // namespace Console

#endif
