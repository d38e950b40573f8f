// Console::ReadLine: the blocking loop over the line editor.
#include <string>

#include "console.h"
#include "line_editor.h"
#include "screen_controls.h"

namespace Console {

namespace {

// Window width when the console cannot be asked: the width listings use too.
constexpr unsigned int kFallbackWidth = 80;

unsigned int WindowWidth() {
    unsigned int width = 0, height = 0;
    if (!GetConsoleSize(width, height) || width == 0) width = kFallbackWidth;
    return width;
}

}  // namespace

bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler) {
    LineEditor editor(Prompt, KeyHandler, WindowWidth(), CurrentScreenControls());
    Write(editor.Start());
    while (!editor.Done()) {
        char key = 0;
        KeyClass key_class = BREAK;
        if (!GetKeyOrWindowChange(key_class, key)) {
            Write(editor.Resize(WindowWidth()));
            continue;
        }
        // A change the terminal did not announce (or one the console cannot be told of) still
        // counts: the width is read again before every redraw.
        const unsigned int width = WindowWidth();
        std::string out = width != editor.Width() ? editor.Resize(width) : std::string();
        out += editor.Feed(key_class, key);
        Write(out);
    }
    Buffer = editor.Line();
    return editor.Accepted();
}

}  // namespace Console
