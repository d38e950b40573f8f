#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "play_awk.h"

extern char** environ;

namespace {

// Most bytes of awk's error output kept for the operator.
constexpr std::size_t kMessagesLimit = 4096;

// Closes a descriptor when the scope ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// Removes a file when the scope ends, unless its name was taken (cleared).
struct Remover {
    std::string name;
    ~Remover() {
        if (!name.empty()) unlink(name.c_str());
    }
};

// A new file only this user can read, in the temporary folder.
int CreatePrivateFile(const char* kind, std::string& name, std::string& error) {
    const char* folder = std::getenv("TMPDIR");
    name = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/tallyterm-" +
           kind + "-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = name + ": " + std::strerror(errno);
        name.clear();
    }
    return fd;
}

std::string ReadStart(int fd) {
    std::string text;
    char chunk[512];
    if (lseek(fd, 0, SEEK_SET) < 0) return text;
    for (ssize_t n; text.size() < kMessagesLimit && (n = read(fd, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    if (text.size() > kMessagesLimit) text.resize(kMessagesLimit);
    return text;
}

}  // namespace

AwkRun RunAwk(const char* script) {
    AwkRun run;
    Remover output;
    Descriptor out{CreatePrivateFile("awk", output.name, run.reason)};
    if (out.fd < 0) return run;
    Remover messages;
    Descriptor err{CreatePrivateFile("awk-err", messages.name, run.reason)};
    if (err.fd < 0) return run;
    // Without input of its own awk would read the keyboard, which is in raw mode: a script
    // with main rules would wait there for ever.
    Descriptor in{open("/dev/null", O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        run.reason = std::string("/dev/null: ") + std::strerror(errno);
        return run;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.fd, STDERR_FILENO);

    char program[] = "awk";
    char option[] = "-f";
    std::string script_argument = script;
    char* argv[] = {program, option, script_argument.data(), nullptr};
    pid_t pid = -1;
    const int failure = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        run.reason = std::string("awk: ") + std::strerror(failure);
        return run;
    }

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.messages = ReadStart(err.fd);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.succeeded = true;
        run.output = output.name;
        output.name.clear();
    } else if (WIFSIGNALED(status)) {
        run.reason = "awk terminó por la señal " + std::to_string(WTERMSIG(status));
    } else {
        run.reason = "awk terminó con el código de error " + std::to_string(WEXITSTATUS(status));
    }
    return run;
}
