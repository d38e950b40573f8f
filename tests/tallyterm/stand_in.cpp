#include "stand_in.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

const std::string kSim = std::string(TALLY_BUILD_DIR) + "/bin/tallysim";

// Polls `ready` every 20 ms for up to 10 s.
template <typename Ready>
bool WaitUntil(Ready ready) {
    for (int i = 0; i < 500; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

bool StandIn::Launch(std::vector<std::string> args) {
    args.insert(args.begin(), kSim);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        setsid();  // no controlling terminal of the test's
        execv(kSim.c_str(), argv.data());
        _exit(127);
    }
    return true;
}

bool StandIn::StartLine(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"--pty", LinePath()};
    args.insert(args.end(), options.begin(), options.end());
    if (!Launch(args)) return false;
    const std::string path = LinePath();
    return WaitUntil([&] {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    });
}

bool StandIn::StartTcp(const std::vector<std::string>& options) {
    const std::string port_file = folder_ + "/sim.port";
    std::vector<std::string> args = {"--host", "127.0.0.1",   "--port",
                                     "0",      "--port-file", port_file};
    args.insert(args.end(), options.begin(), options.end());
    if (!Launch(args)) return false;
    return WaitUntil([&] {
        std::ifstream in(port_file);
        int port = 0;
        if (!(in >> port) || port <= 0) return false;
        port_ = port;
        return true;
    });
}

void StandIn::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 250 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

int UnusedLoopbackPort() {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    close(sock);
    return ntohs(address.sin_port);
}
