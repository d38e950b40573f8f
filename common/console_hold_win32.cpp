#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "console_hold.h"
#include "user_text.h"

namespace tally {
namespace {

void WaitForKey() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::fflush(stdout);
    std::fflush(stderr);
    WriteUserText(stdout, std::string("\n") + kConsoleHoldPrompt);
    // Keys typed while the program ran are not the answer to this question.
    FlushConsoleInputBuffer(input);
    SetConsoleMode(input, ENABLE_PROCESSED_INPUT);
    for (;;) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) return;
        if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
        // Shift, Ctrl and Alt alone are no answer.
        const WORD key = record.Event.KeyEvent.wVirtualKeyCode;
        if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) continue;
        return;
    }
}

}  // namespace

void HoldOwnConsoleAtExit() {
    const char* opt_out = std::getenv("TALLY_CONSOLE_NO_HOLD");
    if (opt_out != nullptr && *opt_out != '\0') return;
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return;
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) return;
    std::atexit(WaitForKey);
}

}  // namespace tally
