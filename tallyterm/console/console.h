// The console layer: the only place where the fiscal console touches the terminal.
//
// Keys are read raw (no line buffering, no echo; Ctrl+C still ends the program) and sorted
// into the sixteen key classes below. Typed accented letters arrive as their code page 850
// byte; all output passes one converter that keeps UTF-8 texts of the sources and shows every
// other byte from 80h up as code page 850. Cursor columns count characters on screen.
//
// Raw mode is switched on by the first key query and undone at exit and on every fatal
// signal. Input that is not a terminal, or input that has been closed, makes `KeyPressed`
// report false (or true once, for the end) and `GetKey` report BREAK, so an editor ends with
// result false instead of hanging. Output that is not a terminal gets the text but no screen
// controls.
//
// Single-threaded: call everything from the console's one thread.
//
// Test seam. Tests of code built on this layer script the keyboard and capture the screen
// without a terminal:
//
//     Console::ScriptInput("12\r");              // bytes as a UTF-8 xterm would send them
//     Console::CaptureOutput(80, 24);            // window size reported while capturing
//     char* answer = Ask("Precio: ", &len, 0);   // reads "12"
//     std::string out = Console::CapturedOutput();  // what the terminal would have received
//     Console::ResetTestSeam();                  // back to the real terminal
//
// While a script is installed, keys come only from it; when it runs out `KeyPressed` reports
// false and `GetKey` reports BREAK (as for closed input). A lone ESC is recognised when the
// byte after it cannot continue a key sequence or the script ends. While capturing, output is
// appended to a buffer as UTF-8 (code page 850 bytes converted) and the screen controls use
// fixed ANSI sequences: clear "\x1b[H\x1b[2J", clear to end of line "\x1b[K", cursor to
// row;col "\x1b[<row>;<col>H", column "\x1b[<col>G". `CapturedScreen()` renders the captured
// output on a screen of the capture size, which is what most tests want to compare.
#ifndef TALLYTERM_CONSOLE_CONSOLE_H
#define TALLYTERM_CONSOLE_CONSOLE_H

#include <string>
#include <string_view>
#include <vector>

namespace Console {

// Values are fixed: menus and handlers compare them.
enum KeyClass {
    REGULAR_KEY = 0,
    ENTER = 1,
    PAGE_UP = 2,
    PAGE_DOWN = 3,
    ESCAPE = 4,
    DELETE = 5,
    BACKSPACE = 6,
    TAB = 7,
    ARROW_UP = 8,
    ARROW_DOWN = 9,
    ARROW_LEFT = 10,
    ARROW_RIGHT = 11,
    HOME = 12,
    END = 13,
    INSERT = 14,
    BREAK = 15,
};

// Answer of a special-key handler to ReadLine.
enum RetValues {
    Unchanged = 0,  // the editor handles the key itself
    Changed = 1,    // the handler changed the line: cursor to its end, redraw, key consumed
    Abort = 2,      // end editing, line not accepted
    Success = 3,    // end editing, line accepted
};

// Called by ReadLine for every key with the segment being edited, which it may change.
typedef RetValues (*SpecialKeyHandler)(KeyClass key, std::string& line);

// Prepares console input (raw mode) once; later calls report whether input is usable.
// A failure leaves input unprepared, so the next call tries again.
bool OpenStdin();
// Puts back the terminal settings found by OpenStdin. Runs at exit and on fatal signals.
void RestoreStdin();

// A key press is waiting. Never blocks.
bool KeyPressed();
// Takes the next key when it is ESC; any other key stays for whoever reads next (keys typed
// ahead during an exchange still reach their question). Waits no longer than it takes to tell
// a lone ESC from a key sequence.
bool TakeEscape();
// Drops the keys typed so far and not yet read: after a long wait that failed, keys typed
// meanwhile must not answer the question that follows.
void DiscardTypedKeys();
// Waits for one key that has a class. For REGULAR_KEY stores its code page 850 byte in `key`;
// other classes leave `key` unchanged. Keys without a class (function keys, Ctrl+letter,
// unknown sequences, characters code page 850 lacks) are skipped.
KeyClass GetKey(char& key);
// Like GetKey, but also ends when the window changes size while it waits: false, no key taken,
// so that the caller can draw its line again for the new width.
bool GetKeyOrWindowChange(KeyClass& key_class, char& key);

// Keys can come from a keyboard: standard input is a terminal (or a test script is installed).
bool InputIsTerminal();

// The input has ended for good (closed, failed, or not a terminal): GetKey will only report
// BREAK from now on. Loops that wait for a particular key check this to stop.
bool InputEnded();

void ClearScreen();
// Clears from the cursor to the end of its row; the cursor stays.
void ClearEOL();
// Columns and rows count from 1.
void GotoCol(unsigned int Col);
void GotoXY(unsigned int X, unsigned int Y);
// Formats and writes at once (through the terminal converter). Control bytes other than line
// feed, carriage return and tab are shown as their code-page-850 glyphs (ESC as "←").
void Print(const char* Format, ...) __attribute__((format(printf, 1, 2)));
// Writes bytes as they stand (through the terminal converter), without formatting: screen
// controls included, so only for text the console layer has made safe.
void Write(std::string_view bytes);
void FlushOutput();
// Size of the window in columns and rows; false (outputs untouched) when unknown.
bool GetConsoleSize(unsigned int& Width, unsigned int& Height);

// One-line editor. `Buffer` receives the line whether accepted (true) or aborted (false).
// `KeyHandler` may be null.
bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler);

// ---- Test seam (see the top of this file) ----
// Appends bytes to the scripted keyboard and switches input to the script.
void ScriptInput(std::string_view bytes);
// Starts capturing output (clears what was captured before) with the given window size.
void CaptureOutput(unsigned int width = 80, unsigned int height = 24);
// Everything written since CaptureOutput, as the terminal would have received it.
std::string CapturedOutput();
// The captured output rendered on a width x height screen, one string per row, trailing
// blanks removed.
std::vector<std::string> CapturedScreen();
// The rendered screen rows joined with "\n", trailing empty rows dropped.
std::string CapturedScreenText();
// Ends scripting and capturing: input and output go to the terminal again.
void ResetTestSeam();

}  // namespace Console

#endif
