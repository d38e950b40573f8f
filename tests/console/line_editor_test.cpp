// The line editor: keys scripted, output captured and rendered on a small screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage.h"
#include "console/console.h"
#include "console/line_editor.h"
#include "console/screen_controls.h"
#include "console/screen_model.h"
#include "utils.h"

namespace {

constexpr char kLeft[] = "\x1b[D";
constexpr char kRight[] = "\x1b[C";
constexpr char kHome[] = "\x1b[H";
constexpr char kEnd[] = "\x1b[F";
constexpr char kInsert[] = "\x1b[2~";
constexpr char kDelete[] = "\x1b[3~";

struct EditResult {
    bool accepted = false;
    std::string line;
    std::vector<std::string> rows;
    unsigned int cursor_row = 0, cursor_col = 0;
};

class LineEditorTest : public ::testing::Test {
  protected:
    void TearDown() override { Console::ResetTestSeam(); }

    static EditResult Edit(const std::string& prompt, const std::string& keys, unsigned int width,
                           Console::SpecialKeyHandler handler = nullptr) {
        Console::ResetTestSeam();
        Console::ScriptInput(keys);
        Console::CaptureOutput(width, 10);
        EditResult result;
        result.accepted = Console::ReadLine(result.line, prompt, handler);
        Console::ScreenModel screen(width, 10);
        screen.Feed(Console::CapturedOutput());
        result.rows = screen.Rows();
        result.cursor_row = screen.CursorRow();
        result.cursor_col = screen.CursorColumn();
        return result;
    }
};

TEST_F(LineEditorTest, EditingKeys) {
    struct Case {
        const char* name;
        std::string keys;
        bool accepted;
        std::string line;
    } cases[] = {
        {"insert in the middle", std::string("abc") + kLeft + kLeft + "X\r", true, "aXbc"},
        {"overwrite", std::string("abc") + kHome + kInsert + "XY\r", true, "XYc"},
        {"overwrite at the end appends", std::string("ab") + kInsert + "cd\r", true, "abcd"},
        {"insert toggles back", std::string("ab") + kHome + kInsert + kInsert + "X\r", true, "Xab"},
        {"delete under the cursor", std::string("abc") + kHome + kDelete + "\r", true, "bc"},
        {"delete past the end does nothing", std::string("abc") + kDelete + "\r", true, "abc"},
        {"backspace", std::string("abc\x7f\x7f") + "d\r", true, "ad"},
        {"backspace at the start does nothing", std::string("ab") + kHome + "\x7f\r", true, "ab"},
        {"right stops at the end", std::string("ab") + kRight + kRight + "c\r", true, "abc"},
        {"left stops at the start", std::string("ab") + kLeft + kLeft + kLeft + "c\r", true, "cab"},
        {"end after home", std::string("ab") + kHome + kEnd + "c\r", true, "abc"},
        {"keys without effect", "a\t\x1b[A\x1b[B\x1b[5~\x1b[6~b\r", true, "ab"},
        {"ESC aborts and keeps the text", "ab\x1b", false, "ab"},
        {"end of input is BREAK", "abc", false, "abc"},
        {"empty line", "\r", true, ""},
        {"code page 850 letters",
         "\xc3\xb1"
         "a\r",
         true,
         "\xa4"
         "a"},
    };
    for (const auto& c : cases) {
        const EditResult r = Edit("> ", c.keys, 40);
        EXPECT_EQ(r.accepted, c.accepted) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
    }
}

TEST_F(LineEditorTest, PromptLinesComeFirstAndTheLastOneIsEdited) {
    EditResult r = Edit("Linea 1\nLinea 2\nValor: ", "42\r", 40);
    ASSERT_GE(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0], "Linea 1");
    EXPECT_EQ(r.rows[1], "Linea 2");
    EXPECT_EQ(r.rows[2], "Valor: 42");
    EXPECT_EQ(r.cursor_row, 4u);  // the line break after the accepted line

    // As Ask builds it with NL set: an empty row, then the question.
    r = Edit("\nPrecio: ", "7\r", 40);
    EXPECT_EQ(r.rows[0], "");
    EXPECT_EQ(r.rows[1], "Precio: 7");
}

TEST_F(LineEditorTest, TypingToTheWindowEdgeContinuesOnANewRow) {
    // Width 10, prompt of 3: the first row takes 6 characters (cursor reaches column 10),
    // continuation rows have no prompt and take 9.
    const EditResult r = Edit("P> ", "abcdefghijklmnopqrst\r", 10);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.line, "abcdefghijklmnopqrst");
    ASSERT_GE(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0], "P> abcdef");
    EXPECT_EQ(r.rows[1], "ghijklmno");
    EXPECT_EQ(r.rows[2], "pqrst");
}

TEST_F(LineEditorTest, WindowsTooNarrowStillEdit) {
    struct Case {
        const char* name;
        std::string prompt;
        unsigned int width;
    } cases[] = {
        {"one column", "", 1},
        {"prompt wider than the window", "Pregunta larga: ", 8},
        {"prompt as wide as the window", "12345678", 8},
    };
    for (const auto& c : cases) {
        const EditResult r = Edit(c.prompt,
                                  "abc\x7f"
                                  "d\r",
                                  c.width);
        EXPECT_TRUE(r.accepted) << c.name;
        // In one column every character completes a row, so Backspace finds nothing to remove.
        EXPECT_EQ(r.line, c.width == 1 ? "abcd" : "abd") << c.name;
    }
}

TEST_F(LineEditorTest, CompletedRowsCannotBeEditedAgain) {
    // Backspace on the continuation row stops at its first column.
    const EditResult r = Edit("",
                              "abcdefghi"
                              "jk\x7f\x7f\x7f\x7fZ\r",
                              10);
    EXPECT_EQ(r.line, "abcdefghiZ");
    EXPECT_EQ(r.rows[0], "abcdefghi");
    EXPECT_EQ(r.rows[1], "Z");
}

TEST_F(LineEditorTest, CursorColumnsCountCharactersNotBytes) {
    // "Año: " is five characters but six bytes of UTF-8; a typed "ñ" is one byte of CP850.
    const EditResult r = Edit("A\xc3\xb1o: ", "x\xc3\xb1y" + std::string(kLeft), 40);
    EXPECT_FALSE(r.accepted);  // the script ended
    EXPECT_EQ(r.rows[0], "A\xc3\xb1o: x\xc3\xb1y");
    EXPECT_EQ(r.line, "x\xa4y");
    EXPECT_EQ(r.rows[1], "");
}

TEST_F(LineEditorTest, StateMachineFedOneKeyAtATime) {
    const Console::ScreenControls ansi;
    Console::LineEditor editor("A\xc3\xb1o: ", nullptr, 40, ansi);
    Console::ScreenModel screen(40, 5);
    // The editor's output is code page 850 data; the console converts it on the way out.
    const auto show = [&](const std::string& out) {
        screen.Feed(tally::codepage::TerminalText(out));
    };
    show(editor.Start());
    EXPECT_EQ(screen.CursorColumn(), 6u);
    for (char c : std::string("x\xa4y")) show(editor.Feed(Console::REGULAR_KEY, c));
    show(editor.Feed(Console::ARROW_LEFT, 0));
    EXPECT_EQ(screen.CursorColumn(), 8u);  // on the "y", after five + two characters
    EXPECT_EQ(screen.Rows()[0], "A\xc3\xb1o: x\xc3\xb1y");
    EXPECT_FALSE(editor.Done());
    show(editor.Feed(Console::ENTER, 0));
    EXPECT_TRUE(editor.Done());
    EXPECT_TRUE(editor.Accepted());
    EXPECT_EQ(editor.Line(), "x\xa4y");
    EXPECT_EQ(editor.Feed(Console::REGULAR_KEY, 'z'), "");  // nothing after the end
}

// A window that changes width while a line is typed: the terminal (like xterm) cuts the row at
// a narrower edge, the editor draws the line again in place at the new width.
TEST_F(LineEditorTest, ResizeDrawsTheLineAgainInPlace) {
    struct Case {
        const char* name;
        std::string prompt;
        unsigned int width;
        std::string before;  // typed at `width` (ESC-free keys; "<" moves the cursor left)
        unsigned int new_width;
        std::string after;  // typed at `new_width`
        std::vector<std::string> rows;
        std::string line;
    } cases[] = {
        {"narrower: the rest goes below",
         "P> ",
         20,
         "abcdefghijklmn",
         10,
         "opq",
         {"P> abcdef", "ghijklmno", "pq"},
         "abcdefghijklmnopq"},
        {"wider: the row takes more",
         "P> ",
         10,
         "abcdefghijk",
         20,
         "lmnopq",
         {"P> abcdef", "ghijklmnopq"},
         "abcdefghijklmnopq"},
        {"cursor in a completed part starts the new row",
         "",
         20,
         "abcdefghijkl<<<<<<<<<<",
         6,
         "X",
         {"abcde", "fghij", "Xkl"},
         "abcdefghijXkl"},
        {"cursor stays on its character",
         "",
         20,
         "abcdefghi<<",
         6,
         "X",
         {"abcde", "fgXhi"},
         "abcdefgXhi"},
        {"one column", "> ", 20, "abc", 1, "", {">", "", "a", "b", "c"}, "abc"},
        {"same width draws the same", "P> ", 20, "abc", 20, "d", {"P> abcd"}, "abcd"},
    };
    const Console::ScreenControls ansi;
    for (const auto& c : cases) {
        Console::LineEditor editor(c.prompt, nullptr, c.width, ansi);
        Console::ScreenModel screen(c.width, 8);
        const auto type = [&](const std::string& keys) {
            for (char k : keys) {
                screen.Feed(k == '<' ? editor.Feed(Console::ARROW_LEFT, 0)
                                     : editor.Feed(Console::REGULAR_KEY, k));
            }
        };
        screen.Feed(editor.Start());
        type(c.before);
        screen.Resize(c.new_width, 8);
        screen.Feed(editor.Resize(c.new_width));
        type(c.after);
        std::vector<std::string> rows = screen.Rows();
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        EXPECT_EQ(rows, c.rows) << c.name;
        screen.Feed(editor.Feed(Console::ENTER, 0));
        EXPECT_EQ(editor.Line(), c.line) << c.name;
    }
}

TEST_F(LineEditorTest, OutputWithoutCursorControlGetsThePromptAndTheLineOnce) {
    const Console::NoScreenControls pipe;
    Console::LineEditor editor("Menú\nComando : ", nullptr, 10, pipe);
    std::string out = editor.Start();
    for (char c : std::string("abcdefghijkl\x1b")) out += editor.Feed(Console::REGULAR_KEY, c);
    out += editor.Feed(Console::BACKSPACE, 0);
    out += editor.Feed(Console::ENTER, 0);
    EXPECT_EQ(out, "Menú\nComando : abcdefghijkl\n");  // no wrap at the width, nothing per key
    EXPECT_EQ(editor.Line(), "abcdefghijkl");
}

Console::RetValues AbortOnEnter(Console::KeyClass key, std::string&) {
    return key == Console::ENTER ? Console::Abort : Console::Unchanged;
}
Console::RetValues AlwaysUnchanged(Console::KeyClass, std::string&) {
    return Console::Unchanged;
}
Console::RetValues TabFillsIn(Console::KeyClass key, std::string& line) {
    if (key != Console::TAB) return Console::Unchanged;
    line = "hello";
    return Console::Changed;
}
Console::RetValues SuccessOnPageDown(Console::KeyClass key, std::string&) {
    return key == Console::PAGE_DOWN ? Console::Success : Console::Unchanged;
}

TEST_F(LineEditorTest, SpecialKeyHandlerProtocol) {
    struct Case {
        const char* name;
        Console::SpecialKeyHandler handler;
        std::string keys;
        bool accepted;
        std::string line;
    } cases[] = {
        {"Unchanged lets Enter accept", AlwaysUnchanged, "ab\r", true, "ab"},
        {"Abort for Enter prevents acceptance", AbortOnEnter, "ab\r", false, "ab"},
        {"Changed puts the cursor at the end", TabFillsIn, std::string("ab") + kHome + "\tX\r",
         true, "helloX"},
        {"Success ends with the line accepted", SuccessOnPageDown, "ab\x1b[6~zz", true, "ab"},
    };
    for (const auto& c : cases) {
        const EditResult r = Edit("> ", c.keys, 40, c.handler);
        EXPECT_EQ(r.accepted, c.accepted) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
    }
}

TEST_F(LineEditorTest, ChangedLineLongerThanTheRowWrapsAtOnce) {
    const EditResult r = Edit("", "\t!\r", 4, TabFillsIn);
    EXPECT_EQ(r.line, "hello!");
    // The changed segment runs past the edge as the terminal wraps it, then becomes one
    // completed row; typing goes on below it.
    EXPECT_EQ(r.rows[0], "hell");
    EXPECT_EQ(r.rows[1], "o");
    EXPECT_EQ(r.rows[2], "!");
}

}  // namespace
