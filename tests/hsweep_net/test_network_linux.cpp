#include "test_network_linux.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hsweep::net::testing {

RunningProgram StartProgram(const std::vector<std::string>& argv, const std::string& input) {
    int out[2], in[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(in[0], STDIN_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    close(in[0]);
    if (child < 0) {
        close(out[0]);
        close(in[1]);
        return {};
    }
    // Small inputs fit the pipe; the child reads them when it likes (or never: then the write
    // must not kill the test).
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const auto written = write(in[1], input.data(), input.size());
    close(in[1]);
    return {child, out[0]};
}

int FinishProgram(RunningProgram& program, std::string* output) {
    if (program.pid < 0) return -1;
    std::string text;
    char chunk[4096];
    ssize_t got;
    while ((got = read(program.output, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) text.append(chunk, static_cast<size_t>(got));
    }
    close(program.output);
    int status = 0;
    while (waitpid(program.pid, &status, 0) < 0 && errno == EINTR) {
    }
    program.pid = -1;
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunProgram(const std::vector<std::string>& argv, std::string* output,
               const std::string& input) {
    RunningProgram program = StartProgram(argv, input);
    return FinishProgram(program, output);
}

bool Ip(const std::vector<std::string>& args, std::string* output) {
    std::vector<std::string> argv{"ip"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, output) == 0;
}

bool IsRoot() {
    return geteuid() == 0;
}

std::unique_ptr<TestNetwork> TestNetwork::Create(std::string* why) {
    if (!IsRoot()) {
        *why = "network namespaces need root";
        return nullptr;
    }
    static std::atomic<int> counter{0};
    const std::string stem = "hsnet-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    std::unique_ptr<TestNetwork> network(new TestNetwork(stem + "-s", stem + "-p"));
    if (!network->Build()) {
        *why = "cannot create network namespaces (ip netns / veth not available)";
        return nullptr;  // the destructor removes what was made
    }
    return network;
}

bool TestNetwork::Build() {
    const std::string& s = scanner_;
    const std::string& p = peer_;
    const std::vector<std::vector<std::string>> steps = {
        {"netns", "add", s},
        {"netns", "add", p},
        {"link", "add", kScannerInterface, "netns", s, "type", "veth", "peer", "name",
         kPeerInterface, "netns", p},
        {"-n", s, "addr", "add", "10.201.0.1/24", "dev", kScannerInterface},
        {"-n", p, "addr", "add", "10.201.0.2/24", "dev", kPeerInterface},
        {"-n", p, "addr", "add", "10.201.0.3/24", "dev", kPeerInterface},
        {"-n", s, "link", "set", "lo", "up"},
        {"-n", p, "link", "set", "lo", "up"},
        {"-n", s, "link", "set", kScannerInterface, "up"},
        {"-n", p, "link", "set", kPeerInterface, "up"},
        {"-n", s, "route", "add", "10.202.0.0/24", "via", "10.201.0.2"},
        {"-n", p, "addr", "add", "10.203.0.7/32", "dev", "lo"},
        {"-n", s, "route", "add", "10.203.0.0/24", "via", "10.201.0.2"},
    };
    for (const auto& step : steps) {
        if (!Ip(step)) return false;
    }
    // A new namespace starts with forwarding off; make sure, since the silent range relies on
    // the peer dropping what it would have to forward.
    return RunProgram({"ip", "netns", "exec", p, "sysctl", "-q", "-w", "net.ipv4.ip_forward=0"}) ==
           0;
}

bool TestNetwork::WriteScannerEtc(const std::string& name, const std::string& text) {
    const std::filesystem::path folder = "/etc/netns/" + scanner_;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / name, std::ios::trunc);
    file << text;
    return !error && file.good();
}

TestNetwork::~TestNetwork() {
    std::error_code error;
    std::filesystem::remove_all("/etc/netns/" + scanner_, error);
    // Removing a namespace removes its end of the veth pair, and with it the other end.
    Ip({"netns", "del", scanner_});
    Ip({"netns", "del", peer_});
}

std::string TestNetwork::InterfaceMac(const std::string& netns, const char* interface) {
    std::string text;
    if (!Ip({"-n", netns, "-o", "link", "show", interface}, &text)) return "";
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word == "link/ether" && words >> word) return word;
    }
    return "";
}

ScopedNetns::ScopedNetns(const std::string& name) {
    home_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (home_ >= 0 && target >= 0) entered_ = setns(target, CLONE_NEWNET) == 0;
    if (target >= 0) close(target);
}

ScopedNetns::~ScopedNetns() {
    if (entered_ && setns(home_, CLONE_NEWNET) != 0) std::abort();  // never go on in the wrong one
    if (home_ >= 0) close(home_);
}

}  // namespace hsweep::net::testing
