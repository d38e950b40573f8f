// The line editor fed any keys at any window width: it never crashes, the line it accepts
// holds only the regular keys typed, and editing ends on ENTER, ESC or BREAK.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "line_editor.h"
#include "screen_controls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const Console::ScreenControls controls;
    const unsigned width = 1 + in.Pick(100);
    const std::string prompt = in.Bytes(120);
    Console::LineEditor editor(prompt, nullptr, width, controls);
    editor.Start();
    std::string typed;
    while (!in.Empty() && !editor.Done()) {
        const auto key_class = static_cast<Console::KeyClass>(in.Pick(16));
        char character = 0;
        if (key_class == Console::REGULAR_KEY) {
            character = static_cast<char>(in.Byte());
            if (character == 0) character = 'x';
            typed += character;
        }
        editor.Feed(key_class, character);
        if (editor.Line().size() > typed.size()) abort();
        for (char c : editor.Line()) {
            if (typed.find(c) == std::string::npos) abort();
        }
        if ((key_class == Console::ENTER || key_class == Console::ESCAPE ||
             key_class == Console::BREAK) &&
            !editor.Done())
            abort();
    }
    return 0;
}
