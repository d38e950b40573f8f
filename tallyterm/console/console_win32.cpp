// The Windows console: key events turned into the bytes the key decoder reads, and output
// written as UTF-16, so accented letters and the marks of control bytes show right whatever
// the console's code page. The screen controls the console layer writes (ANSI sequences) are
// carried out with the console's own calls, which every Windows console has. Virtual-terminal
// mode is not used: wine's console accepts it but redraws an edited line onto a new row, and
// one way for every console keeps the display the same wherever it runs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "console_key_event.h"
#include "screen_commands.h"
#include "terminal.h"
#include "user_text.h"

// After the console's headers: the system's headers define DELETE, one of the key classes.
#include <windows.h>

namespace Console::Terminal {

namespace {

struct ConsoleHandles {
    HANDLE input = INVALID_HANDLE_VALUE;
    DWORD saved_input_mode = 0;
    bool hooks_registered = false;
};

ConsoleHandles& Handles() {
    static ConsoleHandles handles;
    return handles;
}

// Read and written by the control handler's thread too.
volatile LONG raw_mode_on = 0;

// Bytes of key events read but not yet handed to the decoder. A key event is whole: once its
// bytes are taken, nothing more of that key will follow.
std::deque<unsigned char>& PendingBytes() {
    static std::deque<unsigned char> bytes;
    return bytes;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

HANDLE OutputHandle() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

void RestoreSettings() {
    ConsoleHandles& h = Handles();
    if (InterlockedExchange(&raw_mode_on, 0)) SetConsoleMode(h.input, h.saved_input_mode);
}

// Ctrl+C, Ctrl+Break and closing the window, when nobody ends the program first: the console
// gets its modes back before the system's own handling ends the process.
BOOL WINAPI RestoreOnControlEvent(DWORD) {
    RestoreSettings();
    return FALSE;
}

ConsoleKeyEvent FromRecord(const KEY_EVENT_RECORD& record) {
    ConsoleKeyEvent event;
    event.key_down = record.bKeyDown != FALSE;
    event.virtual_key = record.wVirtualKeyCode;
    event.character = static_cast<char16_t>(record.uChar.UnicodeChar);
    event.control_state = record.dwControlKeyState;
    return event;
}

// The bytes of an input event; empty for events that stand for no key.
std::string BytesOf(const INPUT_RECORD& record) {
    if (record.EventType != KEY_EVENT) return {};
    std::string bytes = TerminalBytes(FromRecord(record.Event.KeyEvent));
    // A held key repeats: the event counts the presses.
    const WORD repeat = record.Event.KeyEvent.bKeyDown ? record.Event.KeyEvent.wRepeatCount : 1;
    std::string repeated;
    for (WORD i = 0; i < repeat; ++i) repeated += bytes;
    return repeated;
}

// One piece of output: text, or a control carried out with the console calls.
void CarryOut(HANDLE output, const ScreenCommand& command) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output, &info)) return;
    const auto clamp = [](unsigned int value, SHORT limit) {
        return static_cast<SHORT>(value > static_cast<unsigned int>(limit) ? limit : value);
    };
    switch (command.kind) {
        case ScreenCommand::ClearScreen: {
            // The whole buffer, not only the visible window, with the current colours.
            const DWORD cells =
                static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
            DWORD done = 0;
            FillConsoleOutputCharacterA(output, ' ', cells, COORD{0, 0}, &done);
            FillConsoleOutputAttribute(output, info.wAttributes, cells, COORD{0, 0}, &done);
            SetConsoleCursorPosition(output, COORD{0, 0});
            break;
        }
        case ScreenCommand::ClearToEndOfLine: {
            const DWORD cells = static_cast<DWORD>(info.dwSize.X - info.dwCursorPosition.X);
            DWORD done = 0;
            FillConsoleOutputCharacterA(output, ' ', cells, info.dwCursorPosition, &done);
            FillConsoleOutputAttribute(output, info.wAttributes, cells, info.dwCursorPosition,
                                       &done);
            break;
        }
        case ScreenCommand::MoveTo: {
            // Rows count from the top of the visible window, as a terminal counts them.
            const COORD to{
                clamp(command.col - 1, static_cast<SHORT>(info.dwSize.X - 1)),
                clamp(info.srWindow.Top + command.row - 1, static_cast<SHORT>(info.dwSize.Y - 1))};
            SetConsoleCursorPosition(output, to);
            break;
        }
        case ScreenCommand::MoveToColumn: {
            const COORD to{clamp(command.col - 1, static_cast<SHORT>(info.dwSize.X - 1)),
                           info.dwCursorPosition.Y};
            SetConsoleCursorPosition(output, to);
            break;
        }
        case ScreenCommand::Text:
            tally::WriteUserText(stdout, command.text);
            break;
    }
}

}  // namespace

bool EnterRawMode() {
    if (raw_mode_on) return true;
    ConsoleHandles& h = Handles();
    h.input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (h.input == INVALID_HANDLE_VALUE || h.input == nullptr || !GetConsoleMode(h.input, &mode)) {
        return false;
    }
    h.saved_input_mode = mode;
    if (!h.hooks_registered) {
        h.hooks_registered = true;
        std::atexit(RestoreSettings);
        SetConsoleCtrlHandler(RestoreOnControlEvent, TRUE);
    }
    // Processed input stays on: the system still turns Ctrl+C into a control event.
    const DWORD raw = (mode | ENABLE_PROCESSED_INPUT) &
                      ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                          ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT);
    if (!SetConsoleMode(h.input, raw)) return false;
    InterlockedExchange(&raw_mode_on, 1);
    return true;
}

void LeaveRawMode() {
    RestoreSettings();
}

ReadResult ReadByte(int timeout_ms, unsigned char& byte, bool) {
    // Window events are not taken in raw mode; the line editor reads the width at each redraw.
    std::deque<unsigned char>& pending = PendingBytes();
    for (;;) {
        if (!pending.empty()) {
            byte = pending.front();
            pending.pop_front();
            return ReadResult::Byte;
        }
        // The decoder waits for the rest of a key only after a lone ESC or an Alt prefix; a
        // key event arrives whole, so no rest will come, and the next key is not joined to it.
        // A zero wait is a poll (ESC during an exchange): it takes a key that is already there.
        if (timeout_ms > 0) return ReadResult::Timeout;
        if (timeout_ms == 0 && !InputReady()) return ReadResult::Timeout;
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(Handles().input, &record, 1, &read)) return ReadResult::End;
        if (read == 0) continue;
        for (char c : BytesOf(record)) pending.push_back(static_cast<unsigned char>(c));
    }
}

bool InputReady() {
    if (!PendingBytes().empty()) return true;
    const HANDLE input = Handles().input;
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (!PeekConsoleInputW(input, &record, 1, &count)) return true;  // GetKey reports the end
        if (count == 0) return false;
        if (!BytesOf(record).empty()) return true;
        // Releases, bare modifiers, mouse and window events: nothing a reader waits for.
        if (!ReadConsoleInputW(input, &record, 1, &count)) return true;
    }
}

void DiscardInput() {
    PendingBytes().clear();
    FlushConsoleInputBuffer(Handles().input);
}

bool InputIsTerminal() {
    return IsConsole(GetStdHandle(STD_INPUT_HANDLE));
}

bool OutputIsTerminal() {
    return IsConsole(OutputHandle());
}

bool WindowSize(unsigned int& width, unsigned int& height) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(OutputHandle(), &info)) return false;
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    if (columns <= 0 || rows <= 0) return false;
    width = static_cast<unsigned int>(columns);
    height = static_cast<unsigned int>(rows);
    return true;
}

void WriteOutput(std::string_view bytes) {
    const HANDLE output = OutputHandle();
    if (!IsConsole(output)) {
        // A file or a pipe: the text in the console's code page.
        tally::WriteUserText(stdout, bytes);
        std::fflush(stdout);
        return;
    }
    std::fflush(stdout);  // what went through the C stream comes first
    for (const ScreenCommand& command : SplitScreenCommands(bytes)) CarryOut(output, command);
}

void FlushOutputStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
}

std::unique_ptr<ScreenControls> LoadControls(std::vector<KeySequence>& /*keys*/) {
    // ANSI controls, which WriteOutput carries out on the console.
    if (!OutputIsTerminal()) {
        if (InputIsTerminal()) return std::make_unique<EchoOnlyControls>();
        return std::make_unique<NoScreenControls>();
    }
    return std::make_unique<ScreenControls>();
}

}  // namespace Console::Terminal
