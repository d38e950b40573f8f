#include <csignal>

#include "end_signals.h"
#include "terminal.h"

// After the console's headers: the system's headers define DELETE, one of the key classes.
#include <windows.h>

namespace {

// The C runtime's numbers of the events, which the exit status carries.
constexpr int kInterrupt = SIGINT;   // Ctrl+C
constexpr int kBreak = SIGBREAK;     // Ctrl+Break
constexpr int kTerminate = SIGTERM;  // the console window closed, logoff, shutdown

// Runs on a thread of its own while the console's thread may be inside an exchange: the
// console gets its modes back and the process ends at once, as a signal would end it. The exit
// hooks and the library's unload code (which take locks that thread may hold) do not run; the
// system closes the port and the sockets with the process.
[[noreturn]] void EndWith(int status) {
    Console::Terminal::LeaveRawMode();
    // The shell's prompt starts on a line of its own, not on the program's last line.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "\r\n", 2, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    for (;;) Sleep(INFINITE);
}

BOOL WINAPI OnControlEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            EndWith(kInterrupt);
        case CTRL_BREAK_EVENT:
            EndWith(kBreak);
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            EndWith(kTerminate);
        default:
            return FALSE;
    }
}

// raise() and abort() of the program itself.
void OnSignal(int sig) {
    EndWith(sig);
}

}  // namespace

void InstallEndSignals() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
    for (int sig : {SIGINT, SIGTERM, SIGABRT}) std::signal(sig, OnSignal);
}
