// The operating-system side of the console: raw key input, the window size and standard
// output. Implemented per platform (console_posix.cpp).
#ifndef TALLYTERM_CONSOLE_TERMINAL_H
#define TALLYTERM_CONSOLE_TERMINAL_H

#include <memory>
#include <string_view>
#include <vector>

#include "key_decoder.h"
#include "screen_controls.h"

namespace Console::Terminal {

// Switches standard input to raw mode (no line buffering, no echo, signals still raised) and
// arranges for the old settings to come back at exit and on fatal signals. False when
// standard input is not a terminal.
bool EnterRawMode();
// Puts back the settings EnterRawMode found (only if it changed them).
void LeaveRawMode();

enum class ReadResult { Byte, Timeout, End, WindowChanged };
// Reads one byte, waiting at most `timeout_ms` (negative: without limit). End when the input
// is closed or fails. With `report_window_change`, a change of the window's size since the
// last report (or during the wait) ends the wait with WindowChanged; without it, changes stay
// pending and the wait goes on.
ReadResult ReadByte(int timeout_ms, unsigned char& byte, bool report_window_change = false);
// A byte (or the end of input) is waiting. Never blocks.
bool InputReady();
// Drops every key typed so far and not yet read.
void DiscardInput();

bool InputIsTerminal();
bool OutputIsTerminal();
bool WindowSize(unsigned int& width, unsigned int& height);
// Writes bytes to standard output with one call and flushes.
void WriteOutput(std::string_view bytes);
void FlushOutputStreams();
// Screen controls and key sequences of the terminal on standard output.
std::unique_ptr<ScreenControls> LoadControls(std::vector<KeySequence>& keys);

}  // namespace Console::Terminal

#endif
