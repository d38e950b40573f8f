#include "printer_engine.h"

#include <algorithm>
#include <cstdio>

#include "printer_profiles.h"

namespace {

constexpr unsigned char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, DC2 = 0x12, DC4 = 0x14,
                        ESC = 0x1B, FS = 0x1C;
constexpr unsigned char kLocalStatus = 0xA1;
// Longer packets are no packets of this protocol: the receiver starts over.
constexpr std::size_t kMaxPacket = 1100;
constexpr int kGarbageBytes = 8;
constexpr int kNakResends = 5;

unsigned Sum(std::string_view bytes) {
    unsigned sum = 0;
    for (unsigned char c : bytes) sum += c;
    return sum & 0xFFFF;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ChecksumMatches(std::string_view digits, unsigned sum) {
    unsigned value = 0;
    for (char c : digits) {
        int v = HexValue(c);
        if (v < 0) return false;
        value = (value << 4) | static_cast<unsigned>(v);
    }
    return value == sum;
}

std::string StatusWords(unsigned printer, unsigned fiscal) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%04X%c%04X", FS, printer & 0xFFFF, FS, fiscal & 0xFFFF);
    return text;
}

unsigned char PreviousNumber(unsigned char number) {
    return number <= 0x20 ? 0x7E : static_cast<unsigned char>(number - 2);
}

}  // namespace

PrinterEngine::PrinterEngine(const SimConfig& config, unsigned stream, FiscalPrinter* printer)
    : config_(config),
      random_(config.seed * 7919u + stream),
      epson_(config.epson ||
             (config.profile != nullptr && TraitsOf(config.profile->family).epson)) {
    if (printer == nullptr) {
        own_printer_ = std::make_unique<FiscalPrinter>(config);
        printer = own_printer_.get();
    }
    printer_ = printer;
}

PrinterEngine::~PrinterEngine() = default;

void PrinterEngine::Feed(const char* data, std::size_t length, Clock::time_point now) {
    for (std::size_t i = 0; i < length; ++i) FeedByte(static_cast<unsigned char>(data[i]), now);
}

void PrinterEngine::FeedByte(unsigned char byte, Clock::time_point now) {
    switch (state_) {
        case State::kIdle:
            if (byte == STX) {
                packet_.assign(1, static_cast<char>(STX));
                state_ = State::kPacket;
            } else if (byte == ACK) {
                resends_left_ = 0;
            } else if (byte == NAK && resends_left_ > 0 && !last_answer_.empty()) {
                --resends_left_;
                Schedule(Tail(now), last_answer_);
            }
            return;
        case State::kPacket:
            packet_.push_back(static_cast<char>(byte));
            if (byte == ETX) {
                checksum_.clear();
                state_ = State::kChecksum;
            } else if (byte == STX) {
                packet_.assign(1, static_cast<char>(STX));  // a new packet starts over
            } else if (packet_.size() > kMaxPacket) {
                state_ = State::kIdle;
            }
            return;
        case State::kChecksum:
            checksum_.push_back(static_cast<char>(byte));
            if (checksum_.size() == 4) {
                state_ = State::kIdle;
                PacketComplete(now);
            }
            return;
    }
}

void PrinterEngine::PacketComplete(Clock::time_point now) {
    ++packets_;
    const Clock::time_point at = Tail(now);
    if (Strikes(FaultKind::kDrop)) {
        Schedule(at, "", true);
        return;
    }
    if (Strikes(FaultKind::kSilence)) return;
    const bool with_esc = packet_.size() > 3 && static_cast<unsigned char>(packet_[2]) == ESC;
    const std::size_t start = with_esc ? 3 : 2;
    if (!ChecksumMatches(checksum_, Sum(packet_)) || packet_.size() <= start + 1 ||
        Strikes(FaultKind::kNak)) {
        Schedule(at, std::string(1, static_cast<char>(NAK)));
        return;
    }
    if (Strikes(FaultKind::kGarbage)) {
        std::uniform_int_distribution<int> printable('0', 'z');
        std::string noise;
        for (int i = 0; i < kGarbageBytes; ++i)
            noise.push_back(static_cast<char>(printable(random_)));
        Schedule(at, noise);
    }
    const auto number = static_cast<unsigned char>(packet_[1]);
    std::string_view command(packet_.data() + start, packet_.size() - start - 1);
    Execute(command, number, with_esc, now);
}

void PrinterEngine::Execute(std::string_view command, unsigned char number, bool with_esc,
                            Clock::time_point now) {
    Clock::time_point at = Tail(now);
    if (!epson_) Schedule(at, std::string(1, static_cast<char>(ACK)));
    // A repeated packet was already executed: its answer is given again.
    const bool repeated = packet_ == last_request_ && !last_answer_.empty();
    Reply reply =
        repeated ? Reply{0, {}, config_.answer_delay_ms, config_.keepalive_bytes} : Answer(command);
    const Clock::time_point answer_at = at + std::chrono::milliseconds(reply.busy_ms);
    for (int k = 0; k < reply.keepalives; ++k) {
        auto offset = (answer_at - at) * (k + 1) / (reply.keepalives + 1);
        Schedule(at + offset, std::string(1, static_cast<char>(k % 2 ? DC2 : DC4)));
    }
    resends_left_ = kNakResends;
    if (repeated) {
        Schedule(answer_at, last_answer_);
        return;
    }
    last_request_ = packet_;
    last_answer_ = Frame(number, with_esc, reply.code, reply.fields, false);
    if (Strikes(FaultKind::kNumber))
        Schedule(answer_at,
                 Frame(PreviousNumber(number), with_esc, reply.code, reply.fields, false));
    if (Strikes(FaultKind::kChecksum)) {
        Schedule(answer_at, Frame(number, with_esc, reply.code, reply.fields, true));
        return;
    }
    Schedule(answer_at, last_answer_);
}

// The answer of a command. While a command is still "running" (STATPRN), the printer answers
// the local status request with its status words and command byte A1h until the command is
// done, then with the command's own answer; any other command meanwhile is refused.
PrinterEngine::Reply PrinterEngine::Answer(std::string_view command) {
    const auto code = static_cast<unsigned char>(command[0]);
    Reply reply{code, {}, config_.answer_delay_ms, config_.keepalive_bytes};
    if (!pending_fields_.empty()) {
        CommandAnswer words = printer_->StatusWords();
        if (code != kLocalStatus) {
            reply.fields = StatusWords(words.printer_status | kPrinterBusy,
                                       words.fiscal_status | kFiscalExtraOverStatprn);
        } else if (polls_left_ > 0) {
            --polls_left_;
            reply.fields = StatusWords(words.printer_status | kPrinterBusy, words.fiscal_status);
        } else {
            reply.code = pending_code_;
            reply.fields = std::move(pending_fields_);
            pending_fields_.clear();
        }
        return reply;
    }
    CommandAnswer answer = printer_->Execute(command);
    reply.fields = StatusWords(answer.printer_status, answer.fiscal_status);
    for (const std::string& field : answer.fields) reply.fields += static_cast<char>(FS) + field;
    reply.busy_ms += answer.lines_printed * config_.line_ms;
    if (config_.line_ms > 0) reply.keepalives += answer.lines_printed;
    if (config_.statprn_polls > 0 && printer_->MayRunLong(code)) {
        pending_code_ = code;
        pending_fields_ = std::move(reply.fields);
        polls_left_ = config_.statprn_polls - 1;
        reply.code = kLocalStatus;
        reply.fields = StatusWords(answer.printer_status | kPrinterBusy, answer.fiscal_status);
    }
    return reply;
}

std::string PrinterEngine::Frame(unsigned char number, bool with_esc, unsigned char command,
                                 const std::string& fields, bool corrupt) const {
    std::string packet;
    packet.push_back(static_cast<char>(STX));
    packet.push_back(static_cast<char>(number));
    if (with_esc) packet.push_back(static_cast<char>(ESC));
    packet.push_back(static_cast<char>(command));
    packet += fields;
    packet.push_back(static_cast<char>(ETX));
    unsigned sum = Sum(packet);
    if (corrupt) sum ^= 0x0101;
    char digits[8];
    bool upper = epson_ || config_.upper_checksum;
    std::snprintf(digits, sizeof digits, upper ? "%04X" : "%04x", sum);
    return packet + digits;
}

bool PrinterEngine::Strikes(FaultKind kind) {
    for (const FaultRule& rule : config_.faults) {
        if (rule.kind != kind) continue;
        if (!rule.packets.empty()) {
            if (std::find(rule.packets.begin(), rule.packets.end(), packets_) != rule.packets.end())
                return true;
            continue;
        }
        if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rule.probability)
            return true;
    }
    return false;
}

PrinterEngine::Clock::time_point PrinterEngine::Tail(Clock::time_point now) const {
    return pending_.empty() ? now : std::max(now, pending_.back().due);
}

void PrinterEngine::Schedule(Clock::time_point due, std::string bytes, bool drop) {
    auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                               [](Clock::time_point t, const Output& o) { return t < o.due; });
    pending_.insert(at, Output{due, std::move(bytes), drop});
}

void PrinterEngine::Flush(Clock::time_point now, ByteSink& sink) {
    std::string out;
    std::size_t done = 0;
    for (; done < pending_.size() && pending_[done].due <= now; ++done) {
        if (pending_[done].drop) {
            if (!out.empty()) sink.Send(out);
            pending_.clear();
            sink.Drop();
            return;
        }
        out += pending_[done].bytes;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(done));
    if (!out.empty()) sink.Send(out);
}

long PrinterEngine::MillisecondsUntilDue(Clock::time_point now) const {
    if (pending_.empty()) return -1;
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(pending_.front().due - now);
    if (left.count() <= 0) return 0;
    return static_cast<long>((left.count() + 999) / 1000);
}
