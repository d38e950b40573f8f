#include "print_server.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "fiscal_format.h"
#include "idle_clock.h"
#include "socket.h"
#include "socket_writer.h"

namespace {

constexpr char FS = 0x1C;
constexpr unsigned char kLocalStatus = 0xA1;
constexpr long kPollSliceMs = 200;
constexpr long kSleepSliceMs = 50;
constexpr int kRequestSize = 2048;
const char kStatprnMarker[] = "~STATPRN~";

std::string AnswerText(unsigned printer_status, unsigned fiscal_status,
                       const std::vector<std::string>& fields) {
    std::string text = Hex4(printer_status) + FS + Hex4(fiscal_status);
    for (const std::string& field : fields) text += FS + field;
    return text;
}

class PrintServerSession {
  public:
    PrintServerSession(int sock, FiscalPrinter& printer, const SimConfig& config,
                       const std::atomic<bool>& stop)
        : sock_(sock), printer_(printer), config_(config), stop_(stop) {}

    void Run(long idle_timeout_ms) {
        char request[kRequestSize];
        IdleClock idle(idle_timeout_ms);
        while (!stop_.load() && !idle.Expired()) {
            int ready = DoTimeout(sock_, kPollSliceMs, kSockWaitRead);
            if (ready == -101) continue;
            if (ready < 0) return;
            int n = SockRead(sock_, request, sizeof request);
            if (n <= 0) return;
            idle.Touch();
            if (!Answer(std::string_view(request, static_cast<std::size_t>(n)))) return;
        }
    }

  private:
    bool Answer(std::string_view request) {
        const auto code = static_cast<unsigned char>(request[0]);
        if (!pending_.empty()) {
            CommandAnswer words = printer_.StatusWords();
            if (code != kLocalStatus || request.size() != 1) {
                return Send(AnswerText(words.printer_status | kPrinterBusy,
                                       words.fiscal_status | kFiscalExtraOverStatprn, {}));
            }
            if (polls_left_ > 0) {
                --polls_left_;
                return Send(Statprn(words));
            }
            std::string answer = std::move(pending_);
            pending_.clear();
            return Send(answer);
        }
        CommandAnswer answer = printer_.Execute(request);
        // The printer prints while the notices go out: one per line when lines take time.
        int notices = config_.notices;
        long gap = config_.notice_gap_ms;
        if (config_.line_ms > 0 && answer.lines_printed > 0) {
            notices += answer.lines_printed;
            gap = std::max(gap, config_.line_ms);
        }
        for (int k = 0; k < notices; ++k)
            if (!Send(k % 2 ? "DC2" : "DC4", gap)) return false;
        std::string text = AnswerText(answer.printer_status, answer.fiscal_status, answer.fields);
        if (config_.statprn_polls > 0 && printer_.MayRunLong(code)) {
            pending_ = std::move(text);
            polls_left_ = config_.statprn_polls - 1;
            return Send(Statprn(answer));
        }
        return Send(text);
    }

    std::string Statprn(const CommandAnswer& words) const {
        return AnswerText(words.printer_status | kPrinterBusy, words.fiscal_status,
                          {kStatprnMarker});
    }

    // Each message in one write, after a pause since the previous one, so that two messages
    // never reach the client as one receive.
    bool Send(const std::string& message, long gap_ms = -1) {
        if (gap_ms < 0) gap_ms = config_.notice_gap_ms;
        if (sent_any_) Pause(gap_ms);
        sent_any_ = true;
        return WriteUnlessStopped(sock_, message, stop_);
    }

    void Pause(long ms) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stop_.load()) {
            auto left = until - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) return;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                left, std::chrono::milliseconds(kSleepSliceMs)));
        }
    }

    int sock_;
    FiscalPrinter& printer_;
    const SimConfig& config_;
    const std::atomic<bool>& stop_;
    std::string pending_;  // the answer of a command still "running"
    int polls_left_ = 0;
    bool sent_any_ = false;
};

}  // namespace

void ServePrintServerConnection(int sock, FiscalPrinter& printer, const SimConfig& config,
                                long idle_timeout_ms, const std::atomic<bool>& stop) {
    PrintServerSession(sock, printer, config, stop).Run(idle_timeout_ms);
}
