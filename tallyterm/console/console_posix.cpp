#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "terminal.h"

namespace Console::Terminal {

namespace {

// Settings found at start; read by the signal handler, so kept in plain static storage.
struct termios saved_settings;
std::atomic<bool> raw_mode_on{false};
bool exit_hook_registered = false;

constexpr int kFatalSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                 SIGSEGV, SIGBUS,  SIGFPE, SIGILL};
struct sigaction previous_actions[sizeof kFatalSignals / sizeof kFatalSignals[0]];

// A window change wakes the key wait through this pipe (the handler writes a byte), so that a
// change arriving just before the wait starts is not lost the way a flag checked before poll()
// would lose it.
int window_change_pipe[2] = {-1, -1};

void RestoreSettings() {
    // tcsetattr is async-signal-safe; this runs from signal handlers too.
    if (raw_mode_on.exchange(false)) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_settings);
}

void ApplyRawSettings() {
    struct termios raw = saved_settings;
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still ends the program
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) == 0) raw_mode_on = true;
}

void OnFatalSignal(int sig) {
    const int saved_errno = errno;
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        if (kFatalSignals[i] != sig) continue;
        const struct sigaction& previous = previous_actions[i];
        RestoreSettings();
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL &&
            previous.sa_handler != SIG_IGN) {
            // A handler of the program's own: let it run; if it returns, the program goes on
            // and needs raw input again.
            previous.sa_handler(sig);
            ApplyRawSettings();
        } else {
            // Default action: end the process the way the signal would have, with the
            // terminal already restored.
            sigaction(sig, &previous, nullptr);
            raise(sig);
        }
    }
    errno = saved_errno;
}

// Ctrl+Z: the shell gets its terminal back as it was, and raw input returns on resume.
void OnStop(int sig) {
    const int saved_errno = errno;
    const bool was_raw = raw_mode_on;
    RestoreSettings();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction ours {};
    sigaction(sig, &stop, &ours);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(sig);  // stops here until SIGCONT
    sigaction(sig, &ours, nullptr);
    if (was_raw) ApplyRawSettings();
    errno = saved_errno;
}

void OnWindowChange(int) {
    const int saved_errno = errno;
    const char mark = 'w';
    // A full pipe already holds a change that has not been read.
    [[maybe_unused]] const ssize_t written = write(window_change_pipe[1], &mark, 1);
    errno = saved_errno;
}

void WatchWindowChanges() {
    struct sigaction change {};
    sigaction(SIGWINCH, nullptr, &change);
    if (change.sa_handler != SIG_DFL) return;  // the program handles or ignores it itself
    if (pipe2(window_change_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    change.sa_handler = OnWindowChange;
    sigemptyset(&change.sa_mask);
    change.sa_flags = SA_RESTART;  // other waits of the program go on undisturbed
    sigaction(SIGWINCH, &change, nullptr);
}

// Takes every pending change mark; true when there was one.
bool TakeWindowChange() {
    if (window_change_pipe[0] < 0) return false;
    char marks[16];
    bool changed = false;
    while (read(window_change_pipe[0], marks, sizeof marks) > 0) changed = true;
    return changed;
}

void InstallSignalHandlers() {
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kFatalSignals[i], nullptr, &previous_actions[i]);
        if (previous_actions[i].sa_handler == SIG_IGN) continue;  // the program wants it ignored
        sigaction(kFatalSignals[i], &action, nullptr);
    }
    struct sigaction stop {};
    sigaction(SIGTSTP, nullptr, &stop);
    if (stop.sa_handler == SIG_DFL) {
        stop.sa_handler = OnStop;
        sigemptyset(&stop.sa_mask);
        stop.sa_flags = 0;
        sigaction(SIGTSTP, &stop, nullptr);
    }
    WatchWindowChanges();
}

}  // namespace

bool EnterRawMode() {
    if (raw_mode_on) return true;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_settings) != 0) return false;
    if (!exit_hook_registered) {
        exit_hook_registered = true;
        std::atexit(RestoreSettings);
        InstallSignalHandlers();
    }
    ApplyRawSettings();
    return raw_mode_on;
}

void LeaveRawMode() {
    RestoreSettings();
}

ReadResult ReadByte(int timeout_ms, unsigned char& byte, bool report_window_change) {
    for (;;) {
        struct pollfd watch[2] = {{STDIN_FILENO, POLLIN, 0}, {window_change_pipe[0], POLLIN, 0}};
        const nfds_t watched = report_window_change && window_change_pipe[0] >= 0 ? 2 : 1;
        const int ready = poll(watch, watched, timeout_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;  // a handled signal; a window change shows on the pipe
            return ReadResult::End;
        }
        if (ready == 0) return ReadResult::Timeout;
        if (watched == 2 && watch[1].revents != 0 && TakeWindowChange()) {
            return ReadResult::WindowChanged;
        }
        if (watch[0].revents == 0) continue;
        const ssize_t n = read(STDIN_FILENO, &byte, 1);
        if (n == 1) return ReadResult::Byte;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return ReadResult::End;  // closed input or a hung-up terminal
    }
}

void DiscardInput() {
    tcflush(STDIN_FILENO, TCIFLUSH);
}

bool InputReady() {
    struct pollfd pfd {
        STDIN_FILENO, POLLIN, 0
    };
    return poll(&pfd, 1, 0) > 0 && pfd.revents != 0;
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO);
}

bool OutputIsTerminal() {
    return isatty(STDOUT_FILENO);
}

bool WindowSize(unsigned int& width, unsigned int& height) {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return false;
    }
    width = size.ws_col;
    height = size.ws_row;
    return true;
}

void WriteOutput(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void FlushOutputStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
}

std::unique_ptr<ScreenControls> LoadControls(std::vector<KeySequence>& keys) {
    if (!OutputIsTerminal()) {
        if (InputIsTerminal()) return std::make_unique<EchoOnlyControls>();
        return std::make_unique<NoScreenControls>();
    }
    return LoadTerminalDescription(STDOUT_FILENO, keys);
}

}  // namespace Console::Terminal
