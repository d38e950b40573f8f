// The console's output read back as text and screen controls, for consoles that carry out the
// controls with their own calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_commands.h"
#include "console/screen_controls.h"

namespace {

using Console::ScreenCommand;

// One command as text: "T:abc", "clear", "eol", "to 5,10", "col 12".
std::vector<std::string> Describe(std::string_view output) {
    std::vector<std::string> out;
    for (const auto& c : Console::SplitScreenCommands(output)) {
        switch (c.kind) {
            case ScreenCommand::Text:
                out.push_back("T:" + std::string(c.text));
                break;
            case ScreenCommand::ClearScreen:
                out.push_back("clear");
                break;
            case ScreenCommand::ClearToEndOfLine:
                out.push_back("eol");
                break;
            case ScreenCommand::MoveTo:
                out.push_back("to " + std::to_string(c.row) + "," + std::to_string(c.col));
                break;
            case ScreenCommand::MoveToColumn:
                out.push_back("col " + std::to_string(c.col));
                break;
        }
    }
    return out;
}

TEST(ScreenCommands, TheConsolesOwnControlsAreCarriedOut) {
    const Console::ScreenControls ansi;
    struct Case {
        const char* name;
        std::string output;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain text stays one run", "Comando : \n", {"T:Comando : \n"}},
        {"clear", ansi.Clear() + "Menú", {"to 1,1", "clear", "T:Menú"}},
        {"a redraw of the line editor",
         ansi.MoveToColumn(1) + "Comando : ab" + ansi.ClearToEndOfLine() + ansi.MoveToColumn(12),
         {"col 1", "T:Comando : ab", "eol", "col 12"}},
        {"cursor to row and column", ansi.MoveTo(5, 10) + "x", {"to 5,10", "T:x"}},
        {"missing and zero parameters count as 1", "\x1b[;0H\x1b[G", {"to 1,1", "col 1"}},
        {"other sequences are dropped, the text around them stays",
         "a\x1b[5;41mb\x1b]c\x1b[1K",
         {"T:a", "T:b", "T:c"}},
        {"a sequence cut off at the end is dropped", "ab\x1b[12", {"T:ab"}},
        {"a lone ESC at the end is dropped", "ab\x1b", {"T:ab"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(c.output), c.expected) << c.name;
}

}  // namespace
