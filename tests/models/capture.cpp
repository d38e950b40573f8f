#include "capture.h"

#include "console/console.h"

void CapturedConsole::SetUp() {
    Console::CaptureOutput(80, 24);
}

void CapturedConsole::TearDown() {
    Console::ResetTestSeam();
}

std::string CapturedConsole::Output() {
    std::string out = Console::CapturedOutput();
    Console::CaptureOutput(80, 24);
    return out;
}

std::string CapturedConsole::Screen() {
    return Console::CapturedScreenText();
}

void CapturedConsole::Type(std::string_view keys) {
    Console::ScriptInput(keys);
}
