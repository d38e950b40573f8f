// Fault soak: many exchanges through the library against tallysim (the program), with a signal
// interrupting the process ten times a second. Prints the wrong answers the library accepted
// (must be 0), the results by code and the longest exchange.
//
// Over loopback TCP (--line tcp, the default) every fault kind the stand-in printer knows
// strikes at random (5 % of the packets each); after any failure the link is closed and opened
// again. Over a serial line (--line serial: a pseudo-terminal pair) the line itself is faulty
// (bytes lost or changed, noise between packets, pauses longer than the 2000 ms a serial read
// waits) and now and then breaks: the pseudo-terminal vanishes in the middle of an exchange and
// comes back a moment later, the way an unplugged USB adapter does. The link is never reopened
// by the soak: bringing the port back is the library's job, and the link must answer right
// again from the first or, when a line fault strikes that one too, the second exchange after the
// line is back.
//
// An answer counts as wrong when the exchange reported success but the answer is not the one
// the command asked for: another command's echo, another command's fields, or a status answer
// older than one already seen from the same printer session. An exchange that runs longer than
// two minutes is a hang: the soak reports it and stops.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tallylink.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string tallysim = "build/bin/tallysim";
    bool serial = false;
    long exchanges = 100000;
    long timeout_ms = 100;  // TCP: NetTimeout
    unsigned seed = 11;
    bool new_protocol = false;
    // Serial: per cent of the bursts each line fault strikes, and of the exchanges during which
    // the line breaks.
    double line_fault_percent = 0.5;
    double break_percent = 0.3;
    std::string log;  // the library's diagnostic log, for looking into a failure
};

const char* const kFaultKinds[] = {"checksum", "nak", "number", "garbage", "silence", "drop"};
constexpr double kFaultProbability = 0.05;
constexpr long kSignalIntervalMs = 100;

// Serial line: noise strikes twice as often as the other faults, a pause lasts longer than the
// library's 2000 ms wait for one byte, and a broken line stays away long enough for every
// attempt of the exchange in flight to meet it.
const char* const kLineFaultKinds[] = {"drop", "change", "noise", "pause"};
constexpr double kLineFaultWeight[] = {1, 1, 2, 0.5};
constexpr long kLinePauseMs = 2500;
constexpr long kBreakMs = 300;
constexpr long kSerialAnswerDelayMs = 3;
constexpr int kSerialPort = 1;
constexpr auto kHangLimit = std::chrono::minutes(2);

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

// tallysim with its faults at random; stopped with SIGTERM at the end. Over TCP it writes its
// port to a file; on a serial line it links the pseudo-terminal at a path.
class Printer {
  public:
    Printer(const Options& options, const std::string& folder)
        : port_file_(folder + "/port"), line_path_(folder + "/line") {
        std::vector<std::string> args = {options.tallysim, "--field", "SOAK", "--seed",
                                         std::to_string(options.seed)};
        if (options.serial) {
            // The answer comes a moment after the acknowledgement, with a keep-alive byte
            // between, so that a line break can strike while the library waits for it.
            args.insert(args.end(),
                        {"--pty", line_path_, "--line-pause", std::to_string(kLinePauseMs),
                         "--delay", std::to_string(kSerialAnswerDelayMs), "--keepalive", "1"});
            for (size_t k = 0; k < std::size(kLineFaultKinds); ++k) {
                const double p = options.line_fault_percent / 100 * kLineFaultWeight[k];
                args.push_back("--line-fault");
                args.push_back(std::string(kLineFaultKinds[k]) + ":" + std::to_string(p));
            }
        } else {
            args.insert(args.end(), {"--port-file", port_file_});
            for (const char* kind : kFaultKinds) {
                args.push_back("--fault");
                args.push_back(std::string(kind) + ":" + std::to_string(kFaultProbability));
            }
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
    // Whether the serial line is there (again) within 5 s.
    bool LineThere() const {
        for (int i = 0; i < 500 && pid_ > 0; ++i) {
            struct stat info;
            if (lstat(line_path_.c_str(), &info) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    const std::string& LinePath() const { return line_path_; }
    pid_t Pid() const { return pid_; }

  private:
    std::string port_file_;
    std::string line_path_;
    pid_t pid_ = -1;
};

// Helper threads leave the signal timer's signal to the thread that runs the exchanges.
void KeepSignalTimerAway() {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
}

// Breaks the serial line: tallysim unplugs it on SIGUSR1 (the link goes, the client's port
// hangs up) and plugs it in again on SIGUSR2, kBreakMs later.
class LineBreaker {
  public:
    explicit LineBreaker(const Printer& printer) : printer_(printer) {
        thread_ = std::thread([this] { Run(); });
    }
    ~LineBreaker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Unplugs the line now.
    void Unplug() { Start(std::chrono::microseconds(-1)); }
    // Unplugs the line `after` from now.
    void UnplugAfter(std::chrono::microseconds after) { Start(after); }
    // Waits until a break is over and the line is back; false when it did not come back.
    bool WaitUntilBack() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !busy_; });
        lock.unlock();
        return printer_.LineThere();
    }

  private:
    void Start(std::chrono::microseconds after) {
        if (after.count() < 0) kill(printer_.Pid(), SIGUSR1);
        std::lock_guard<std::mutex> lock(mutex_);
        after_ = after;
        busy_ = true;
        wake_.notify_all();
    }
    void Run() {
        KeepSignalTimerAway();
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || busy_; });
            if (stop_) return;
            const auto after = after_;
            lock.unlock();
            if (after.count() >= 0) {
                std::this_thread::sleep_for(after);
                kill(printer_.Pid(), SIGUSR1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kBreakMs));
            kill(printer_.Pid(), SIGUSR2);
            lock.lock();
            busy_ = false;
            wake_.notify_all();
        }
    }

    const Printer& printer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::microseconds after_{};
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

// Where a line break strikes: just before the command goes out, while the library waits for
// the answer (at the printer's keep-alive byte), or at a random moment of the exchange.
enum class BreakPoint { kBeforeSending, kWaitingForAnswer, kAnyMoment };
constexpr int kBreakPoints = 3;

LineBreaker* break_at_keepalive = nullptr;  // armed for the exchange in flight

void OnKeepAlive(int, int) {
    if (break_at_keepalive == nullptr) return;
    break_at_keepalive->Unplug();
    break_at_keepalive = nullptr;
}

// Ends the soak when one exchange runs past kHangLimit: a hang is a finding, not a long wait.
class HangWatch {
  public:
    HangWatch() {
        thread_ = std::thread([this] { Run(); });
    }
    ~HangWatch() {
        stop_ = true;
        thread_.join();
    }
    void Begin(long exchange) {
        exchange_ = exchange;
        begun_ = Clock::now().time_since_epoch().count();
    }
    void End() { begun_ = 0; }

  private:
    void Run() {
        KeepSignalTimerAway();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto begun = begun_.load();
            if (begun != 0 &&
                Clock::now().time_since_epoch() - Clock::duration(begun) > kHangLimit) {
                std::fprintf(stderr, "bench_soak: exchange %ld hangs (over %ld s)\n",
                             exchange_.load(),
                             static_cast<long>(std::chrono::seconds(kHangLimit).count()));
                std::fflush(stderr);
                _exit(1);
            }
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<long> exchange_{0};
    std::atomic<Clock::rep> begun_{0};
    std::thread thread_;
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

int OpenSerialLink(const Printer& printer) {
    if (!printer.LineThere() || SetComDevice(kSerialPort, printer.LinePath().c_str()) != 0) {
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int h = OpenComFiscal(kSerialPort, 0);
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
        if (arg == "--line") {
            if (std::strcmp(value, "serial") != 0 && std::strcmp(value, "tcp") != 0) return false;
            options.serial = std::strcmp(value, "serial") == 0;
        } else if (arg == "--new-protocol") {
            options.new_protocol = std::atoi(value) != 0;
        } else if (arg == "--line-faults") {
            options.line_fault_percent = std::atof(value);
        } else if (arg == "--breaks") {
            options.break_percent = std::atof(value);
        } else if (arg == "--log") {
            options.log = value;
        } else if (arg == "--tallysim") {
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
    return options.exchanges > 0 && options.timeout_ms > 0 && options.line_fault_percent >= 0 &&
           options.line_fault_percent <= 100 && options.break_percent >= 0 &&
           options.break_percent <= 100;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "Usage: bench_soak [--line tcp|serial] [--tallysim PATH] [--exchanges N]\n"
                     "                  [--timeout MS] [--seed N] [--new-protocol 0|1]\n"
                     "                  [--line-faults PERCENT] [--breaks PERCENT] [--log FILE]\n");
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
    ProtocolMode(options.new_protocol ? 1 : 0);
    if (!options.log.empty()) SetFileLog(options.log.c_str());
    int status = 0;
    {
        Printer printer(options, folder);
        int port = 0;
        int h = -1;
        if (options.serial) {
            h = OpenSerialLink(printer);
        } else if ((port = printer.Port()) > 0) {
            h = OpenLink(port, options.timeout_ms);
        }
        if (h < 0) {
            std::fprintf(stderr, "bench_soak: cannot reach tallysim (%s)\n",
                         options.tallysim.c_str());
            std::filesystem::remove_all(folder);
            return 1;
        }
        std::map<int, long> results;
        long right = 0, wrong = 0, reconnects = 0, last_document = -1;
        long breaks = 0, after_break = 0, after_break_right = 0, second_after_break_right = 0;
        long link_not_back = 0, done = 0;
        std::map<int, long> first_after_break_failed;
        Clock::duration longest{};
        std::mt19937 random(options.seed);
        std::bernoulli_distribution breaks_now(options.break_percent / 100);
        std::uniform_int_distribution<int> break_point(0, kBreakPoints - 1);
        std::uniform_int_distribution<int> break_delay_us(0, 4000);
        long breaks_at[kBreakPoints] = {};
        std::optional<LineBreaker> breaker;
        if (options.serial) {
            breaker.emplace(printer);
            SetKeepAliveHandler(OnKeepAlive);
        }
        HangWatch hang_watch;
        int judging_return = 0;  // 1: the next exchange is the first after a return; 2: second
        const auto start = Clock::now();
        StartSignalTimer(kSignalIntervalMs);
        for (long i = 0; i < options.exchanges; ++i) {
            const Command& command = kCommands[i % 3];
            const bool breaking = options.serial && breaks_now(random);
            if (breaking) {
                const auto point = static_cast<BreakPoint>(break_point(random));
                ++breaks_at[static_cast<int>(point)];
                if (point == BreakPoint::kBeforeSending) breaker->Unplug();
                if (point == BreakPoint::kWaitingForAnswer) break_at_keepalive = &*breaker;
                if (point == BreakPoint::kAnyMoment)
                    breaker->UnplugAfter(std::chrono::microseconds(break_delay_us(random)));
            }
            const auto begun = Clock::now();
            hang_watch.Begin(i);
            const int rc = MandaPaqueteFiscal(h, command.text);
            hang_watch.End();
            ++done;
            longest = std::max(longest, Clock::now() - begun);
            ++results[rc];
            bool fits = false;
            if (rc == 0 || rc == -9) {
                char answer[TALLY_BUFFER_SIZE] = "";
                int expected = 0, received = 0, echoed = 0;
                ObtenerNumeroDePaquetes(h, &expected, &received, &echoed);
                fits = UltimaRespuesta(h, answer, sizeof answer) == 0 &&
                       AnswerFits(command, echoed, answer, last_document);
                if (fits) {
                    ++right;
                } else if (++wrong <= 5) {
                    std::fprintf(stderr, "bench_soak: wrong answer to %02X: <%s>\n", command.code,
                                 answer);
                }
            }
            // The return of the line is judged by the exchanges after it (one that meets a
            // break of its own is not the one to judge by). The first may fail: its first send
            // attempt brings the port back and counts as failed, as the serial transport's
            // sends do, so a line fault that costs two attempts can use up the rest. The link
            // must then answer at the exchange after.
            if (judging_return != 0 && !breaking) {
                if (judging_return == 1) ++after_break;
                if (fits) {
                    ++(judging_return == 1 ? after_break_right : second_after_break_right);
                    judging_return = 0;
                } else if (judging_return == 1) {
                    ++first_after_break_failed[rc];
                    judging_return = 2;
                } else {
                    ++link_not_back;
                    judging_return = 0;
                    std::fprintf(stderr,
                                 "bench_soak: exchange %ld, the second after the line came back, "
                                 "ended with %d\n",
                                 i, rc);
                    // With a log, its end is the failed exchange.
                    if (!options.log.empty()) {
                        status = 1;
                        break;
                    }
                }
            }
            if (breaking) {
                ++breaks;
                // An exchange that met no keep-alive byte (its command was lost on the line)
                // has the line broken after it instead.
                if (break_at_keepalive != nullptr) OnKeepAlive(0, h);
                if (!breaker->WaitUntilBack()) {
                    std::fprintf(stderr, "bench_soak: the line did not come back\n");
                    status = 1;
                    break;
                }
                // A new printer session counts its documents from the start again.
                last_document = -1;
                judging_return = 1;
            }
            if (rc == 0 || rc == -9 || options.serial) continue;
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

        if (options.serial) {
            std::fprintf(report,
                         "fault soak: %ld exchanges with tallysim over a serial line "
                         "(pseudo-terminal), %s protocol, seed %u\n",
                         done, options.new_protocol ? "new" : "old", options.seed);
            std::fprintf(report, "  line faults per burst:");
            for (size_t k = 0; k < std::size(kLineFaultKinds); ++k)
                std::fprintf(report, " %s %.2f %%", kLineFaultKinds[k],
                             options.line_fault_percent * kLineFaultWeight[k]);
            std::fprintf(report,
                         " (pause %ld ms); line breaks of %ld ms in %.2f %% of the exchanges; "
                         "SIGALRM every %ld ms\n",
                         kLinePauseMs, kBreakMs, options.break_percent, kSignalIntervalMs);
        } else {
            std::fprintf(report,
                         "fault soak: %ld exchanges with tallysim over loopback TCP, faults", done);
            for (const char* kind : kFaultKinds) std::fprintf(report, " %s", kind);
            std::fprintf(
                report, " at %.0f %% each (seed %u), NetTimeout %ld ms, SIGALRM every %ld ms\n",
                kFaultProbability * 100, options.seed, options.timeout_ms, kSignalIntervalMs);
        }
        std::fprintf(report, "  right answers: %ld\n", right);
        std::fprintf(report, "  wrong answers accepted: %ld (must be 0)\n", wrong);
        std::fprintf(report, "  results by code:");
        for (const auto& [code, count] : results) std::fprintf(report, "  %d: %ld", code, count);
        std::fprintf(report, "\n");
        std::fprintf(report, "  longest exchange: %.0f ms\n",
                     std::chrono::duration<double, std::milli>(longest).count());
        if (options.serial) {
            std::fprintf(report,
                         "  line breaks: %ld (before sending %ld, waiting for the answer %ld, at "
                         "any moment %ld)\n",
                         breaks, breaks_at[0], breaks_at[1], breaks_at[2]);
            long first_failed = 0;
            for (const auto& [code, count] : first_after_break_failed) first_failed += count;
            std::fprintf(report, "  first exchange after the line came back: %ld of %ld right",
                         after_break_right, after_break);
            if (first_failed != 0) {
                std::fprintf(report, "; failed:");
                for (const auto& [code, count] : first_after_break_failed)
                    std::fprintf(report, " %d: %ld", code, count);
                std::fprintf(report, ", the exchange after it right: %ld of %ld (must be all)",
                             second_after_break_right, first_failed);
            }
            std::fprintf(report, "\n");
            if (link_not_back != 0) status = 1;
        } else {
            std::fprintf(report, "  reconnects after a failed exchange: %ld\n", reconnects);
        }
        std::fprintf(report, "  signals caught: %ld\n", static_cast<long>(signals_caught));
        std::fprintf(report, "  elapsed: %.1f s (%.0f exchanges/s)\n", seconds, done / seconds);
        if (wrong != 0) status = 1;
    }
    std::filesystem::remove_all(folder);
    std::fclose(report);
    return status;
}
