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

ReadResult ReadByte(int timeout_ms, unsigned char& byte) {
    for (;;) {
        struct pollfd pfd {
            STDIN_FILENO, POLLIN, 0
        };
        const int ready = poll(&pfd, 1, timeout_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;  // a window change or a handled signal
            return ReadResult::End;
        }
        if (ready == 0) return ReadResult::Timeout;
        const ssize_t n = read(STDIN_FILENO, &byte, 1);
        if (n == 1) return ReadResult::Byte;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return ReadResult::End;  // closed input or a hung-up terminal
    }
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
    if (!OutputIsTerminal()) return std::make_unique<NoScreenControls>();
    return LoadTerminalDescription(STDOUT_FILENO, keys);
}

}  // namespace Console::Terminal
