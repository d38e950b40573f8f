#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PtySession::PtySession(unsigned int width, unsigned int height)
    : width_(width), height_(height), screen_(width, height) {}

PtySession::~PtySession() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

namespace {

// Runs in the child that leads the session: starts the program as a foreground job and ends
// as it ends.
[[noreturn]] void RunAsJob(const std::string& program, char* const* argv) {
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);  // taking the foreground from the background
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        execv(program.c_str(), argv);
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    int status = 0;
    while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        kill(getpid(), WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

}  // namespace

void PtySession::Start(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd, bool job_control) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(width_);
    size.ws_row = static_cast<unsigned short>(height_);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    tcgetattr(slave_, &initial_);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(master_);
        const int slave = dup(slave_);
        if (login_tty(slave) != 0) _exit(126);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        setenv("TERM", "xterm", 1);
        if (job_control) RunAsJob(program, argv.data());
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

bool PtySession::WaitForRawMode(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < deadline) {
        if ((Settings().c_lflag & ECHO) == 0) return true;
        Drain(10);
    }
    return false;
}

void PtySession::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else {
            Drain(10);
        }
    }
}

void PtySession::Resize(unsigned int width, unsigned int height) {
    Drain(0);
    width_ = width;
    height_ = height;
    screen_.Resize(width, height);
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(width);
    size.ws_row = static_cast<unsigned short>(height);
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::Drain(int timeout_ms) {
    struct pollfd pfd {
        master_, POLLIN, 0
    };
    if (poll(&pfd, 1, timeout_ms) <= 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return;
        screen_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        output_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PtySession::WaitForText(const std::string& text, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    const std::string wanted = text.substr(0, text.find_last_not_of(' ') + 1);
    for (;;) {
        if (screen_.Text().find(wanted) != std::string::npos) return true;
        const int left = RemainingMs(deadline);
        if (left == 0) return false;
        Drain(std::min(left, 50));
    }
}

int PtySession::WaitForExit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            Drain(0);
            return status;
        }
        if (RemainingMs(deadline) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        Drain(20);
    }
}

void PtySession::Signal(int sig) const {
    if (pid_ > 0) kill(pid_, sig);
}

void PtySession::SignalForeground(int sig) const {
    const pid_t group = tcgetpgrp(master_);
    if (group > 0) kill(-group, sig);
}

struct termios PtySession::Settings() const {
    struct termios now {};
    tcgetattr(slave_, &now);
    return now;
}

bool SameTerminalSettings(const struct termios& a, const struct termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cflag == b.c_cflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
