// The stand-in printer on a pseudo-terminal.
#include "pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "printer_engine.h"
#include "pty_line.h"

namespace {

using Clock = PrinterEngine::Clock;
constexpr long kPollSliceMs = 200;
constexpr std::uint32_t kLineFaultStream = 0x6c696e65;

// Signals reach the serving loop through a pipe, the one thing a handler may safely write to.
int signal_pipe_write = -1;

void OnLineSignal(int signal_number) {
    const char request = signal_number == SIGUSR1 ? 'H' : 'R';
    const int saved = errno;
    (void)!write(signal_pipe_write, &request, 1);
    errno = saved;
}

class SignalRequests {
  public:
    SignalRequests() {
        if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        signal_pipe_write = fds_[1];
        struct sigaction action {};
        action.sa_handler = OnLineSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGUSR1, &action, nullptr);
        sigaction(SIGUSR2, &action, nullptr);
    }
    ~SignalRequests() {
        signal(SIGUSR1, SIG_DFL);
        signal(SIGUSR2, SIG_DFL);
        signal_pipe_write = -1;
        close(fds_[0]);
        close(fds_[1]);
    }
    int fd() const { return fds_[0]; }
    // The requests that arrived: 'H' (hang up) and 'R' (return), in order.
    std::string Take() const {
        std::string requests;
        char buffer[16];
        ssize_t n;
        while ((n = read(fds_[0], buffer, sizeof buffer)) > 0) requests.append(buffer, n);
        return requests;
    }

  private:
    int fds_[2] = {-1, -1};
};

// Writes the engine's output to the printer's end of the line, through the line's faults; a
// dropped connection is a hang-up of the line. A pause holds up what is sent, and everything
// sent after it, until the pause is over (Release).
class PtySink : public ByteSink {
  public:
    PtySink(int master, const std::function<bool()>& keep_going, LineFaults* faults)
        : master_(master), keep_going_(keep_going), faults_(faults) {}
    void Send(std::string_view bytes) override {
        if (faults_ == nullptr || !faults_->Any()) {
            Write(bytes);
            return;
        }
        const std::string burst = faults_->ToClient(bytes);
        const Clock::time_point now = Clock::now();
        if (held_until_ && now < *held_until_) {
            held_ += burst;
        } else if (faults_->Pauses()) {
            held_ = burst;
            held_until_ = now + std::chrono::milliseconds(faults_->PauseMs());
        } else {
            Write(burst);
        }
    }
    void Drop() override { dropped_ = true; }
    bool dropped() const { return dropped_; }

    // Sends what a pause held up once the pause is over.
    void Release(Clock::time_point now) {
        if (!held_until_ || now < *held_until_) return;
        held_until_.reset();
        const std::string held = std::move(held_);
        held_.clear();
        Write(held);
    }
    // Time until held output goes out, or -1 when nothing is held.
    long MillisecondsUntilRelease(Clock::time_point now) const {
        if (!held_until_) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*held_until_ - now);
        return std::max<long>(left.count(), 0);
    }

  private:
    void Write(std::string_view bytes) {
        // A client that never reads must not hold up a stop.
        while (!bytes.empty() && (!keep_going_ || keep_going_())) {
            const ssize_t n = write(master_, bytes.data(), bytes.size());
            if (n > 0) {
                bytes.remove_prefix(static_cast<size_t>(n));
            } else if (n < 0 && errno == EAGAIN) {
                pollfd watch{master_, POLLOUT, 0};
                if (poll(&watch, 1, kPollSliceMs) < 0 && errno != EINTR) return;
            } else if (!(n < 0 && errno == EINTR)) {
                return;
            }
        }
    }

    int master_;
    const std::function<bool()>& keep_going_;
    LineFaults* faults_;
    bool dropped_ = false;
    std::string held_;
    std::optional<Clock::time_point> held_until_;
};

// One plugged-in period of the line gets one engine, as one TCP connection does.
class LineSession {
  public:
    LineSession(const SimConfig& config, unsigned index, int master, FiscalPrinter* printer,
                const std::function<bool()>& keep_going, LineFaults* faults)
        : engine_(config, index, printer), sink_(master, keep_going, faults) {}
    PrinterEngine& engine() { return engine_; }
    PtySink& sink() { return sink_; }

  private:
    PrinterEngine engine_;
    PtySink sink_;
};

class PtyPrinter {
  public:
    PtyPrinter(const SimConfig& config, const PtyOptions& options)
        : config_(config),
          options_(options),
          line_(options.link_path, options.baud),
          // Its own stream of the seed, so that line faults leave the printer's own unchanged.
          faults_(options.line_faults, config.seed ^ kLineFaultStream) {
        // The printer stays the same while the line comes and goes.
        if (config.profile != nullptr) printer_ = std::make_unique<FiscalPrinter>(config);
    }

    bool Plug() {
        std::string error;
        if (!line_.Connect(&error)) {
            fprintf(stderr, "tallysim: %s\n", error.c_str());
            return false;
        }
        session_ = std::make_unique<LineSession>(config_, sessions_++, line_.Master(),
                                                 printer_.get(), keep_going_, &faults_);
        return true;
    }
    void Unplug() {
        session_.reset();
        line_.HangUp();
    }
    void UnplugForAMoment() {
        Unplug();
        return_at_ = Clock::now() + std::chrono::milliseconds(options_.drop_return_ms);
    }

    int Run(const std::function<bool()>& keep_going) {
        keep_going_ = keep_going;
        SignalRequests signals;
        if (!Plug()) return 1;
        // Someone who started the stand-in by hand learns where to point the console.
        printf("tallysim listening on %s\n", options_.link_path.c_str());
        fflush(stdout);
        while (!keep_going || keep_going()) {
            if (!Serve(signals)) return 1;
        }
        Unplug();
        return 0;
    }

  private:
    // One round: pending output, then a wait for input, a signal or the next due time.
    bool Serve(const SignalRequests& signals) {
        if (session_) {
            session_->sink().Release(Clock::now());
            session_->engine().Flush(Clock::now(), session_->sink());
            if (session_->sink().dropped()) UnplugForAMoment();
        }
        pollfd watch[2] = {{signals.fd(), POLLIN, 0}, {line_.Master(), POLLIN, 0}};
        const int watched = session_ ? 2 : 1;
        if (poll(watch, watched, static_cast<int>(NextWaitMs())) < 0 && errno != EINTR) {
            return false;
        }
        if ((watch[0].revents & POLLIN) != 0 && !Obey(signals.Take())) return false;
        if (session_ && (watch[1].revents & POLLIN) != 0) Listen();
        if (!session_ && return_at_ && Clock::now() >= *return_at_) {
            return_at_.reset();
            return Plug();
        }
        return true;
    }

    long NextWaitMs() const {
        long wait = kPollSliceMs;
        if (session_) {
            const long due = session_->engine().MillisecondsUntilDue(Clock::now());
            if (due >= 0) wait = std::min(wait, due);
            const long held = session_->sink().MillisecondsUntilRelease(Clock::now());
            if (held >= 0) wait = std::min(wait, held);
        }
        if (!session_ && return_at_) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*return_at_ - Clock::now());
            wait = std::clamp<long>(left.count(), 0, wait);
        }
        return wait;
    }

    bool Obey(const std::string& requests) {
        for (char request : requests) {
            if (request == 'H') {
                if (session_) Unplug();
                return_at_.reset();  // unplugged by hand: back only when asked
            }
            if (request == 'R' && !session_) {
                return_at_.reset();
                if (!Plug()) return false;
            }
        }
        return true;
    }

    // Bytes from the client. At any other rate than the printer's they are noise it cannot
    // read, so they are dropped.
    void Listen() {
        char buffer[2048];
        const ssize_t n = read(line_.Master(), buffer, sizeof buffer);
        if (n <= 0 || !line_.AtPrinterSpeed()) return;
        if (faults_.Any()) {
            const std::string burst = faults_.ToPrinter(std::string_view(buffer, n));
            session_->engine().Feed(burst.data(), burst.size(), Clock::now());
            return;
        }
        session_->engine().Feed(buffer, static_cast<size_t>(n), Clock::now());
    }

    const SimConfig& config_;
    PtyOptions options_;
    PtyLine line_;
    LineFaults faults_;
    std::unique_ptr<FiscalPrinter> printer_;
    std::function<bool()> keep_going_;
    std::unique_ptr<LineSession> session_;
    unsigned sessions_ = 0;
    std::optional<Clock::time_point> return_at_;
};

}  // namespace

bool PtyBaudSupported(long baud) {
    unsigned code;
    return PtySpeedCode(baud, &code);
}

int RunPtyPrinter(const SimConfig& config, const PtyOptions& options,
                  const std::function<bool()>& keep_going) {
    PtyPrinter printer(config, options);
    return printer.Run(keep_going);
}
