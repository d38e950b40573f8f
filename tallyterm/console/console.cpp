// The portable half of the console: key classes from the decoder, output through the
// terminal converter, the screen controls, and the test seam.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "codepage.h"
#include "console.h"
#include "control_glyphs.h"
#include "key_decoder.h"
#include "screen_controls.h"
#include "screen_model.h"
#include "terminal.h"

namespace Console {

namespace {

// How long the rest of an escape sequence may take before a lone ESC is taken as the key.
constexpr int kEscapeWaitMs = 50;

// The control bytes that printed text may use on the terminal.
constexpr std::string_view kActingControls = "\n\r\t";

// Everything the console keeps between calls, in one place.
struct ConsoleState {
    bool input_prepared = false;  // raw mode on, terminal keys loaded
    KeyDecoder decoder;
    std::unique_ptr<ScreenControls> controls;  // of the real terminal, loaded on first use

    bool input_ended = false;  // the input was closed, failed or is not a terminal

    bool scripted = false;
    std::string script;  // unread scripted bytes
    std::size_t script_pos = 0;

    bool capturing = false;
    std::string captured;
    unsigned int capture_width = 80, capture_height = 24;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

}  // namespace

const ScreenControls& CurrentScreenControls() {
    ConsoleState& s = State();
    if (s.capturing) {
        static const ScreenControls ansi;
        return ansi;
    }
    if (!s.controls) {
        std::vector<KeySequence> keys;
        s.controls = Terminal::LoadControls(keys);
        for (const auto& k : keys) s.decoder.AddSequence(k.bytes, k.key_class);
    }
    return *s.controls;
}

namespace {

void Emit(std::string_view bytes) {
    if (bytes.empty()) return;
    ConsoleState& s = State();
    const std::string text = tally::codepage::TerminalText(bytes);
    if (s.capturing) {
        s.captured += text;
    } else {
        Terminal::WriteOutput(text);
    }
}

// One byte of input for the decoder: from the script or the terminal.
Terminal::ReadResult NextByte(int timeout_ms, unsigned char& byte,
                              bool report_window_change = false) {
    ConsoleState& s = State();
    if (!s.scripted) return Terminal::ReadByte(timeout_ms, byte, report_window_change);
    if (s.script_pos >= s.script.size()) return Terminal::ReadResult::End;
    byte = static_cast<unsigned char>(s.script[s.script_pos++]);
    return Terminal::ReadResult::Byte;
}

// Waits for one key that has a class; false when `report_window_change` is set and the window
// changed size first (a key half read stays in the decoder for the next call).
bool WaitForKey(KeyClass& key_class, char& key, bool report_window_change) {
    if (!OpenStdin()) {
        key_class = BREAK;
        return true;
    }
    ConsoleState& s = State();
    for (;;) {
        Key decoded;
        if (s.decoder.Next(decoded)) {
            if (decoded.key_class == REGULAR_KEY) key = decoded.character;
            key_class = decoded.key_class;
            return true;
        }
        unsigned char byte = 0;
        switch (NextByte(s.decoder.Pending() ? kEscapeWaitMs : -1, byte, report_window_change)) {
            case Terminal::ReadResult::Byte:
                s.decoder.Feed(byte);
                break;
            case Terminal::ReadResult::Timeout:
                s.decoder.Timeout();
                break;
            case Terminal::ReadResult::WindowChanged:
                return false;
            case Terminal::ReadResult::End:
                if (!s.decoder.Pending()) {
                    s.input_ended = true;
                    key_class = BREAK;
                    return true;
                }
                s.decoder.Timeout();  // the last key before the end still counts
                break;
        }
    }
}

}  // namespace

bool OpenStdin() {
    ConsoleState& s = State();
    if (s.scripted) return true;
    if (s.input_prepared) return true;
    if (!Terminal::EnterRawMode()) {
        s.input_ended = true;
        return false;
    }
    CurrentScreenControls();  // loads the terminal's own key sequences into the decoder
    s.input_prepared = true;
    return true;
}

void RestoreStdin() {
    Terminal::LeaveRawMode();
    State().input_prepared = false;
}

bool KeyPressed() {
    if (!OpenStdin()) return false;
    ConsoleState& s = State();
    if (s.decoder.HasKey() || s.decoder.Pending()) return true;
    if (s.scripted) return s.script_pos < s.script.size();
    return Terminal::InputReady();
}

bool TakeEscape() {
    if (!KeyPressed()) return false;
    ConsoleState& s = State();
    while (!s.decoder.HasKey()) {
        unsigned char byte = 0;
        switch (NextByte(s.decoder.Pending() ? kEscapeWaitMs : 0, byte)) {
            case Terminal::ReadResult::Byte:
                s.decoder.Feed(byte);
                break;
            case Terminal::ReadResult::Timeout:
            case Terminal::ReadResult::End:
            case Terminal::ReadResult::WindowChanged:    // not asked for: never reported here
                if (!s.decoder.Pending()) return false;  // no whole key yet
                s.decoder.Timeout();
                break;
        }
    }
    if (s.decoder.Front().key_class != ESCAPE) return false;
    Key escape;
    s.decoder.Next(escape);
    return true;
}

void DiscardTypedKeys() {
    ConsoleState& s = State();
    if (s.scripted || !s.input_prepared) return;
    s.decoder.Clear();
    Terminal::DiscardInput();
}

KeyClass GetKey(char& key) {
    KeyClass key_class = BREAK;
    WaitForKey(key_class, key, false);
    return key_class;
}

bool GetKeyOrWindowChange(KeyClass& key_class, char& key) {
    return WaitForKey(key_class, key, true);
}

void ClearScreen() {
    Emit(CurrentScreenControls().Clear());
}

void ClearEOL() {
    Emit(CurrentScreenControls().ClearToEndOfLine());
}

void GotoCol(unsigned int Col) {
    Emit(CurrentScreenControls().MoveToColumn(Col));
}

void GotoXY(unsigned int X, unsigned int Y) {
    Emit(CurrentScreenControls().MoveTo(Y, X));
}

void Print(const char* Format, ...) {
    if (Format == nullptr) return;
    va_list args;
    va_start(args, Format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, Format, copy);
    va_end(copy);
    if (length > 0) {
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), Format, args);
        text.resize(static_cast<std::size_t>(length));
        // Printed text may carry bytes from outside (a file name, a sequence line, a printer's
        // field): only line breaks and tabs act on the terminal, other control bytes show as
        // their glyphs. Screen controls go through Write.
        Emit(tally::codepage::ControlGlyphs(text, kActingControls));
    }
    va_end(args);
}

void Write(std::string_view bytes) {
    Emit(bytes);
}

void FlushOutput() {
    if (!State().capturing) Terminal::FlushOutputStreams();
}

bool GetConsoleSize(unsigned int& Width, unsigned int& Height) {
    ConsoleState& s = State();
    if (s.capturing) {
        Width = s.capture_width;
        Height = s.capture_height;
        return true;
    }
    return Terminal::WindowSize(Width, Height);
}

bool InputIsTerminal() {
    return State().scripted || Terminal::InputIsTerminal();
}

bool InputEnded() {
    const ConsoleState& s = State();
    if (s.scripted) return s.input_ended && s.script_pos >= s.script.size();
    return s.input_ended;
}

void ScriptInput(std::string_view bytes) {
    ConsoleState& s = State();
    if (!s.scripted) {
        s.decoder.Clear();
        s.script.clear();
        s.script_pos = 0;
    }
    s.scripted = true;
    s.input_ended = false;
    s.script.append(bytes);
}

void CaptureOutput(unsigned int width, unsigned int height) {
    ConsoleState& s = State();
    s.capturing = true;
    s.captured.clear();
    s.capture_width = width;
    s.capture_height = height;
}

std::string CapturedOutput() {
    return State().captured;
}

std::vector<std::string> CapturedScreen() {
    const ConsoleState& s = State();
    ScreenModel screen(s.capture_width, s.capture_height);
    screen.Feed(s.captured);
    return screen.Rows();
}

std::string CapturedScreenText() {
    const ConsoleState& s = State();
    ScreenModel screen(s.capture_width, s.capture_height);
    screen.Feed(s.captured);
    return screen.Text();
}

void ResetTestSeam() {
    ConsoleState& s = State();
    s.scripted = false;
    s.script.clear();
    s.script_pos = 0;
    s.decoder.Clear();
    s.input_ended = false;
    s.capturing = false;
    s.captured.clear();
}

}  // namespace Console
