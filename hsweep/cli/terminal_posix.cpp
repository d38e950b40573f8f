#include <signal.h>
#include <unistd.h>

#include "terminal.h"

namespace hsweep::cli {
namespace {

// SIGINT (Ctrl+C) and SIGTERM (as sent by `timeout` or `kill`) stop the scan alike.
constexpr int kStopSignals[] = {SIGINT, SIGTERM};

extern "C" void OnStopSignal(int) {
    NoteInterrupt();
    // A second signal of either kind ends the program as usual.
    for (int number : kStopSignals) signal(number, SIG_DFL);
}

}  // namespace

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

TInterruptCatcher::TInterruptCatcher() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int number : kStopSignals) sigaddset(&action.sa_mask, number);
    for (int number : kStopSignals) sigaction(number, &action, nullptr);
}

TInterruptCatcher::~TInterruptCatcher() {
    for (int number : kStopSignals) signal(number, SIG_DFL);
    WakeOn(nullptr);
}

}  // namespace hsweep::cli
