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

extern "C" void OnSigint(int) {
    const int fd = interruptPipe.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(fd, &byte, 1);
    }
    signal(SIGINT, SIG_DFL);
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
    action.sa_handler = OnSigint;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

TInterruptNotifier::~TInterruptNotifier() {
    signal(SIGINT, SIG_DFL);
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
