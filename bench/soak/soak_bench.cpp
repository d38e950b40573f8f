// Fault soak: many exchanges through the library against tallysim (the program) over loopback
// TCP, with every fault kind the stand-in printer knows striking at random (5 % of the packets
// each) and a signal interrupting the process ten times a second. Prints the wrong answers the
// library accepted (must be 0), the results by code and the longest exchange.
//
// An answer counts as wrong when the exchange reported success but the answer is not the one
// the command asked for: another command's echo, another command's fields, or a status answer
// older than one already seen on the same connection. After any failure the link is closed and
// opened again, so that nothing of a failed exchange can be taken for the next one's answer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tallylink.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string tallysim = "build/bin/tallysim";
    long exchanges = 100000;
    long timeout_ms = 100;
    unsigned seed = 11;
};

const char* const kFaultKinds[] = {"checksum", "nak", "number", "garbage", "silence", "drop"};
constexpr double kFaultProbability = 0.05;
constexpr long kSignalIntervalMs = 100;

volatile sig_atomic_t signals_caught = 0;
void CountSignal(int) {
    signals_caught = signals_caught + 1;
}

// SIGALRM every `interval_ms`, caught without SA_RESTART so that it interrupts every blocking
// call it meets.
void StartSignalTimer(long interval_ms) {
    struct sigaction action {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGALRM, &action, nullptr);
    itimerval timer{};
    timer.it_interval.tv_sec = interval_ms / 1000;
    timer.it_interval.tv_usec = (interval_ms % 1000) * 1000;
    timer.it_value = timer.it_interval;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

void StopSignalTimer() {
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
}

// tallysim with every fault at random; stopped with SIGTERM at the end.
class Printer {
  public:
    Printer(const Options& options, const std::string& folder) : port_file_(folder + "/port") {
        std::vector<std::string> args = {options.tallysim,
                                         "--port-file",
                                         port_file_,
                                         "--field",
                                         "SOAK",
                                         "--seed",
                                         std::to_string(options.seed)};
        for (const char* kind : kFaultKinds) {
            args.push_back("--fault");
            args.push_back(std::string(kind) + ":" + std::to_string(kFaultProbability));
        }
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Printer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // The port tallysim listens on, or -1 when it did not start within 5 s.
    int Port() const {
        for (int i = 0; i < 500 && pid_ > 0; ++i) {
            std::ifstream in(port_file_);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            if (!text.empty() && text.back() == '\n') return std::atoi(text.c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

  private:
    std::string port_file_;
    pid_t pid_ = -1;
};

struct Command {
    const char* text;
    unsigned char code;
};
const Command kCommands[] = {{"*", '*'}, {"\x7f", 0x7f}, {"E", 'E'}};

const std::string kStatus =
    "0080\x1c"
    "0600";

// Whether `answer` is the one `command` asks for; `last_document` is the highest document
// number a status answer showed on this connection (-1: none yet) and is advanced.
bool AnswerFits(const Command& command, int echoed, const std::string& answer,
                long& last_document) {
    if (echoed != command.code) return false;
    switch (command.code) {
        case '*': {
            const std::string prefix = kStatus +
                                       "\x1c"
                                       "0000\x1c";
            if (answer.size() != prefix.size() + 8 || answer.compare(0, prefix.size(), prefix) != 0)
                return false;
            const long document = std::strtol(answer.c_str() + prefix.size(), nullptr, 10);
            if (document < last_document) return false;
            last_document = document;
            return true;
        }
        case 0x7f:
            return answer == kStatus +
                                 "\x1c"
                                 "KDX/M-627F V: 01.00\x1c"
                                 "1.00";
        default:
            return answer == kStatus +
                                 "\x1c"
                                 "SOAK";
    }
}

int OpenLink(int port, long timeout_ms) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int h = OpenTcpFiscal("127.0.0.1", port, timeout_ms, 0);
        if (h >= 0) return h;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") return false;
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (arg == "--tallysim") {
            options.tallysim = value;
        } else if (arg == "--exchanges") {
            options.exchanges = std::atol(value);
        } else if (arg == "--timeout") {
            options.timeout_ms = std::atol(value);
        } else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else {
            return false;
        }
    }
    return options.exchanges > 0 && options.timeout_ms > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "Usage: bench_soak [--tallysim PATH] [--exchanges N] [--timeout MS] "
                     "[--seed N]\n");
        return 2;
    }
    // The library prints the socket module's messages ("recv error 0" for every dropped
    // connection) on standard output; they go to /dev/null, the figures to the real output.
    FILE* report = fdopen(dup(1), "w");
    const int null_output = open("/dev/null", O_WRONLY);
    if (report == nullptr || null_output < 0 || dup2(null_output, 1) < 0) {
        std::perror("bench_soak: standard output");
        return 1;
    }
    close(null_output);
    char folder[] = "/tmp/tally-soak-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("bench_soak: mkdtemp");
        return 1;
    }
    int status = 0;
    {
        Printer printer(options, folder);
        const int port = printer.Port();
        if (port <= 0) {
            std::fprintf(stderr, "bench_soak: tallysim did not start (%s)\n",
                         options.tallysim.c_str());
            std::filesystem::remove_all(folder);
            return 1;
        }
        int h = OpenLink(port, options.timeout_ms);
        if (h < 0) {
            std::fprintf(stderr, "bench_soak: cannot connect to tallysim\n");
            std::filesystem::remove_all(folder);
            return 1;
        }
        std::map<int, long> results;
        long wrong = 0, reconnects = 0, last_document = -1;
        Clock::duration longest{};
        const auto start = Clock::now();
        StartSignalTimer(kSignalIntervalMs);
        for (long i = 0; i < options.exchanges; ++i) {
            const Command& command = kCommands[i % 3];
            const auto begun = Clock::now();
            const int rc = MandaPaqueteFiscal(h, command.text);
            longest = std::max(longest, Clock::now() - begun);
            ++results[rc];
            if (rc == 0 || rc == -9) {
                char answer[TALLY_BUFFER_SIZE] = "";
                int expected = 0, received = 0, echoed = 0;
                ObtenerNumeroDePaquetes(h, &expected, &received, &echoed);
                if (UltimaRespuesta(h, answer, sizeof answer) != 0 ||
                    !AnswerFits(command, echoed, answer, last_document)) {
                    if (++wrong <= 5)
                        std::fprintf(stderr, "bench_soak: wrong answer to %02X: <%s>\n",
                                     command.code, answer);
                }
                continue;
            }
            CloseComFiscal(h);
            h = OpenLink(port, options.timeout_ms);
            last_document = -1;
            ++reconnects;
            if (h < 0) {
                std::fprintf(stderr, "bench_soak: cannot reconnect to tallysim\n");
                status = 1;
                break;
            }
        }
        StopSignalTimer();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (h >= 0) CloseComFiscal(h);

        std::fprintf(report, "fault soak: %ld exchanges with tallysim over loopback TCP, faults",
                     options.exchanges);
        for (const char* kind : kFaultKinds) std::fprintf(report, " %s", kind);
        std::fprintf(report,
                     " at %.0f %% each (seed %u), NetTimeout %ld ms, SIGALRM every %ld ms\n",
                     kFaultProbability * 100, options.seed, options.timeout_ms, kSignalIntervalMs);
        std::fprintf(report, "  wrong answers accepted: %ld (must be 0)\n", wrong);
        std::fprintf(report, "  results by code:");
        for (const auto& [code, count] : results) std::fprintf(report, "  %d: %ld", code, count);
        std::fprintf(report, "\n");
        std::fprintf(report, "  longest exchange: %.0f ms\n",
                     std::chrono::duration<double, std::milli>(longest).count());
        std::fprintf(report, "  reconnects after a failed exchange: %ld; signals caught: %ld\n",
                     reconnects, static_cast<long>(signals_caught));
        std::fprintf(report, "  elapsed: %.1f s (%.0f exchanges/s)\n", seconds,
                     options.exchanges / seconds);
        if (wrong != 0) status = 1;
    }
    std::filesystem::remove_all(folder);
    std::fclose(report);
    return status;
}
