// Console::ReadLine: the blocking loop over the line editor.
#include "console.h"
#include "line_editor.h"
#include "screen_controls.h"

namespace Console {

namespace {

// Window width when the console cannot be asked: the width listings use too.
constexpr unsigned int kFallbackWidth = 80;

}  // namespace

bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler) {
    unsigned int width = 0, height = 0;
    if (!GetConsoleSize(width, height) || width == 0) width = kFallbackWidth;
    LineEditor editor(Prompt, KeyHandler, width, CurrentScreenControls());
    Write(editor.Start());
    while (!editor.Done()) {
        char key = 0;
        const KeyClass key_class = GetKey(key);
        Write(editor.Feed(key_class, key));
    }
    Buffer = editor.Line();
    return editor.Accepted();
}

}  // namespace Console
