#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>

#include "terminal.h"

namespace hsweep::cli {
namespace {

// The write end of the notifier's pipe; the signal handler may touch nothing else.
std::atomic<int> interruptPipe{-1};

// SIGINT (Ctrl+C) and SIGTERM (as sent by `timeout` or `kill`) stop the scan alike.
constexpr int kStopSignals[] = {SIGINT, SIGTERM};

extern "C" void OnStopSignal(int) {
    const int fd = interruptPipe.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(fd, &byte, 1);
    }
    // A second signal of either kind ends the program as usual.
    for (int number : kStopSignals) signal(number, SIG_DFL);
}

}  // namespace

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

TInterruptNotifier::TInterruptNotifier(QObject* parent) : QObject(parent) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    interruptPipe = pipe_[1];
    auto* notifier = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TInterruptNotifier::OnReadable);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int number : kStopSignals) sigaddset(&action.sa_mask, number);
    for (int number : kStopSignals) sigaction(number, &action, nullptr);
}

TInterruptNotifier::~TInterruptNotifier() {
    for (int number : kStopSignals) signal(number, SIG_DFL);
    interruptPipe = -1;
    for (int fd : pipe_) {
        if (fd >= 0) close(fd);
    }
}

void TInterruptNotifier::OnReadable() {
    char bytes[16];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    emit Interrupted();
}

}  // namespace hsweep::cli
