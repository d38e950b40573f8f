// The console around hsweep-cli.exe: Ctrl+C, Ctrl+Break and the console's closing stop the
// scan as SIGINT does on Linux. The control handler runs on a thread of its own that the system
// starts, so it may signal the wake-up (an event) directly.
#include <windows.h>

#include <atomic>

#include "terminal.h"

namespace hsweep::cli {
namespace {

std::atomic<bool> handled{false};

BOOL WINAPI OnControl(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
            // A second one ends the program as usual.
            if (handled.exchange(true)) return FALSE;
            NoteInterrupt();
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

bool StandardErrorIsTerminal() {
    // A console, not a file or a pipe (_isatty also says yes to the NUL device). The progress
    // bar clears its line with escape sequences: a console that cannot take them gets none.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(error, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
}

TInterruptCatcher::TInterruptCatcher() {
    SetConsoleCtrlHandler(OnControl, TRUE);
}

TInterruptCatcher::~TInterruptCatcher() {
    SetConsoleCtrlHandler(OnControl, FALSE);
    WakeOn(nullptr);
}

}  // namespace hsweep::cli
