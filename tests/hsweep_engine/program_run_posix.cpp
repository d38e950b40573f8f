#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "program_run.h"

namespace hsweep::test {

TProgramRun RunProgram(const std::vector<std::string>& command, const std::string& input,
                       const TProgramLimits& limits) {
    TProgramRun run;
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return run;
    }
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (limits.memoryMiB > 0) {
            const rlim_t bytes = static_cast<rlim_t>(limits.memoryMiB) << 20;
            const rlimit most{bytes, bytes};
            setrlimit(RLIMIT_AS, &most);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return run;
    }
    signal(SIGPIPE, SIG_IGN);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    size_t written = 0;
    if (input.empty()) {
        close(in[1]);
        in[1] = -1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.timeoutMs);
    bool timedOut = false;
    while (out[0] >= 0 || err[0] >= 0) {
        pollfd watch[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        if (poll(watch, 3, static_cast<int>(left)) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            int& fd = i == 0 ? out[0] : err[0];
            if (fd < 0 || !(watch[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char block[65536];
            const ssize_t got = read(fd, block, sizeof block);
            if (got > 0) {
                (i == 0 ? run.out : run.err).append(block, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fd);
                fd = -1;
            }
        }
        if (in[1] >= 0 && watch[2].revents) {
            const ssize_t sent = write(in[1], input.data() + written, input.size() - written);
            if (sent > 0) written += static_cast<size_t>(sent);
            if (sent < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
            if (written == input.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
    }
    for (int fd : {in[1], out[0], err[0]}) {
        if (fd >= 0) close(fd);
    }
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!timedOut && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace hsweep::test
