#include <signal.h>
#include <unistd.h>

#include "end_signals.h"
#include "terminal.h"

namespace {

// Only async-signal-safe calls here: the terminal settings go back with one tcsetattr, and
// _exit ends at once. The link's descriptors close with the process; the exit
// hooks (which take locks and write files) cannot run safely from a signal handler.
void EndWithSignalNumber(int sig) {
    Console::Terminal::LeaveRawMode();
    // The shell's prompt starts on a line of its own, not after the dots of a search.
    const ssize_t ignored = write(STDOUT_FILENO, "\n", 1);
    (void)ignored;
    _exit(sig);
}

}  // namespace

void InstallEndSignals() {
    for (int sig : {SIGINT, SIGTERM, SIGABRT}) {
        struct sigaction action {};
        action.sa_handler = EndWithSignalNumber;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);
    }
}
