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

// Closes a descriptor when the scope ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// A new file only this user can read, in the temporary folder.
int CreatePrivateOutput(std::string& name, std::string& error) {
    const char* folder = std::getenv("TMPDIR");
    name = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") +
           "/tallyterm-awk-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) error = name + ": " + std::strerror(errno);
    return fd;
}

}  // namespace

bool RunAwk(const char* script, std::string& output, std::string& error) {
    std::string name;
    Descriptor out{CreatePrivateOutput(name, error)};
    if (out.fd < 0) return false;
    // Removed again unless awk ran and the caller takes the file.
    struct Remover {
        std::string& name;
        ~Remover() {
            if (!name.empty()) unlink(name.c_str());
        }
    } remover{name};
    // Without input of its own awk would read the keyboard, which is in raw mode: a script
    // with main rules would wait there for ever.
    Descriptor in{open("/dev/null", O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        error = std::string("/dev/null: ") + std::strerror(errno);
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.fd, STDOUT_FILENO);

    char program[] = "awk";
    char option[] = "-f";
    std::string script_argument = script;
    char* argv[] = {program, option, script_argument.data(), nullptr};
    pid_t pid = -1;
    const int failure = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        error = std::string("awk: ") + std::strerror(failure);
        return false;
    }

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    output = name;
    name.clear();
    return true;
}
