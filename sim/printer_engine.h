// The printer side of the packet protocol, independent of the transport: fed the bytes that
// arrive, it schedules the bytes a printer would send (acknowledgements, keep-alive bytes,
// answers, injected faults) and hands them to a sink when they are due.
//
// It answers each valid packet in the framing it came in (with or without ESC), acknowledges
// it unless in Epson mode, answers NAK to a bad checksum, resends the last answer on NAK, and
// answers a repeated packet (same number and bytes) with the answer it already gave, so a
// resent command is never executed twice. One command is handled at a time: output of a new
// command is scheduled after whatever is still pending.
#ifndef TALLYSIM_PRINTER_ENGINE_H
#define TALLYSIM_PRINTER_ENGINE_H

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <memory>

#include "byte_sink.h"
#include "fiscal_printer.h"
#include "sim_config.h"

class PrinterEngine {
  public:
    using Clock = std::chrono::steady_clock;

    // `stream` tells connections apart: each gets its own generator from the seed. `printer`
    // is the printer behind the link, shared by links to the same printer; without one the
    // engine has a printer of its own.
    PrinterEngine(const SimConfig& config, unsigned stream, FiscalPrinter* printer = nullptr);
    ~PrinterEngine();
    PrinterEngine(const PrinterEngine&) = delete;
    PrinterEngine& operator=(const PrinterEngine&) = delete;

    void Feed(const char* data, std::size_t length, Clock::time_point now);
    // Sends every output due at `now`.
    void Flush(Clock::time_point now, ByteSink& sink);
    // Time until the next output is due (0 when one is due now), or -1 when nothing waits.
    long MillisecondsUntilDue(Clock::time_point now) const;

    int PacketsReceived() const { return packets_; }

  private:
    enum class State { kIdle, kPacket, kChecksum };
    struct Output {
        Clock::time_point due;
        std::string bytes;
        bool drop;
    };

    void FeedByte(unsigned char byte, Clock::time_point now);
    void PacketComplete(Clock::time_point now);
    void Execute(std::string_view command, unsigned char number, bool with_esc,
                 Clock::time_point now);
    struct Reply {
        unsigned char code;  // the command byte the answer echoes
        std::string fields;  // FS, status words, FS-separated fields
        long busy_ms;        // time until the answer
        int keepalives;      // keep-alive bytes meanwhile
    };
    Reply Answer(std::string_view command);
    std::string Frame(unsigned char number, bool with_esc, unsigned char command,
                      const std::string& fields, bool corrupt) const;
    bool Strikes(FaultKind kind);
    void Schedule(Clock::time_point due, std::string bytes, bool drop = false);
    Clock::time_point Tail(Clock::time_point now) const;

    const SimConfig& config_;
    std::mt19937 random_;
    const bool epson_;
    std::unique_ptr<FiscalPrinter> own_printer_;
    FiscalPrinter* printer_;
    // A command still running: its answer waits for the local status requests.
    unsigned char pending_code_ = 0;
    std::string pending_fields_;
    int polls_left_ = 0;
    State state_ = State::kIdle;
    std::string packet_;
    std::string checksum_;
    std::vector<Output> pending_;
    int packets_ = 0;
    std::string last_request_;  // packet bytes STX..ETX of the last executed command
    std::string last_answer_;   // its answer, resent on NAK or on a repeated packet
    int resends_left_ = 0;
};

#endif
