#include "sim_options.h"

#include <cstdlib>
#include <functional>
#include <string_view>

const char kSimUsage[] =
    R"(Usage: tallysim [OPTIONS]

A stand-in fiscal printer. It speaks the packet protocol as a TCP server, the way an
Ethernet-to-serial converter in front of a printer would, and answers every valid packet in the
framing it came in (old or new protocol).

Link:
  --host ADDR            address to listen on (default 127.0.0.1)
  --port N               TCP port (default 0: any free port; the port is printed at start)
  --port-file PATH       also write the port number to PATH
  --pty PATH             serve a pseudo-terminal line instead, linked at PATH
  --baud N               pseudo-terminal line: answer only at this baud rate
                         (the line's settings as the client set them; default: any rate)
                         SIGUSR1 unplugs the line (the link goes, the client's port hangs
                         up), SIGUSR2 plugs it in again on the same path; the dropped
                         connection fault unplugs it for one second

Printer:
  --epson                Epson-style framing: no ACK to commands, upper-case checksum digits
  --upper-checksum       upper-case checksum digits in normal mode too
  --printer-status HEX   printer status word of every answer (default 0080)
  --fiscal-status HEX    fiscal status word of every answer (default 0600)
  --model NAME           model name answered to the version request 7Fh (default TALLYSIM)
  --firmware TEXT        firmware field of the version answer (default 1.00)
  --field TEXT           an answer field of every other command (repeatable, in order)
  --delay MS             time between acknowledgement and answer (default 0)
  --keepalive N          keep-alive bytes (DC4, DC2, ...) spread over that time (default 0)

  The status request '*' answers the status words, the auxiliary status and the last document
  number; A1h answers the status words with command byte A1h.

Faults:
  --fault KIND[@N[,N...]|:P]
                         inject a fault on the N-th packet received on each connection
                         (resends count), or with probability P on every packet; without @ or :
                         on every packet. Repeatable. KIND is one of:
                           checksum  the answer has a wrong checksum (a NAK gets the right one)
                           nak       the command is refused with NAK
                           number    an answer with the previous packet number comes first
                           garbage   eight bytes of noise before the acknowledgement
                           silence   the command is ignored
                           drop      the connection is closed
  --seed N               seed of the random faults (default 1); the same seed gives the
                         same faults on the same connection

  --help                 show this text

Exit status: 0 after a stop signal, 1 for a start-up failure, 2 for a bad command line.
)";

namespace {

bool ParseNumber(std::string_view text, long min, long max, long& out, int base = 10) {
    std::string copy(text);
    char* end = nullptr;
    long value = std::strtol(copy.c_str(), &end, base);
    if (copy.empty() || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseFaultKind(std::string_view name, FaultKind& kind) {
    static const std::pair<std::string_view, FaultKind> kKinds[] = {
        {"checksum", FaultKind::kChecksum}, {"nak", FaultKind::kNak},
        {"number", FaultKind::kNumber},     {"garbage", FaultKind::kGarbage},
        {"silence", FaultKind::kSilence},   {"drop", FaultKind::kDrop},
    };
    for (const auto& [text, value] : kKinds)
        if (text == name) {
            kind = value;
            return true;
        }
    return false;
}

bool ParseFault(std::string_view text, FaultRule& rule) {
    std::size_t cut = text.find_first_of("@:");
    if (!ParseFaultKind(text.substr(0, cut), rule.kind)) return false;
    if (cut == std::string_view::npos) return true;
    std::string_view rest = text.substr(cut + 1);
    if (text[cut] == ':') {
        std::string copy(rest);
        char* end = nullptr;
        rule.probability = std::strtod(copy.c_str(), &end);
        return !copy.empty() && *end == '\0' && rule.probability >= 0 && rule.probability <= 1;
    }
    while (!rest.empty()) {
        std::size_t comma = rest.find(',');
        long n = 0;
        if (!ParseNumber(rest.substr(0, comma), 1, 1000000000, n)) return false;
        rule.packets.push_back(static_cast<int>(n));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return !rule.packets.empty();
}

}  // namespace

ParseResult ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
    SimConfig& printer = options.printer;
    using Setter = std::function<bool(std::string_view)>;
    struct Option {
        std::string_view name;
        Setter set;  // null: a flag without argument
        std::function<void()> flag;
    };
    long n = 0;
    const Option kOptions[] = {
        {"--host",
         [&](std::string_view v) {
             options.host = v;
             return !v.empty();
         },
         {}},
        {"--port",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 65535, n) && ((options.port = int(n)), true);
         },
         {}},
        {"--port-file",
         [&](std::string_view v) {
             options.port_file = v;
             return !v.empty();
         },
         {}},
        {"--pty",
         [&](std::string_view v) {
             options.pty_path = v;
             return !v.empty();
         },
         {}},
        {"--baud",
         [&](std::string_view v) {
             return ParseNumber(v, 1, 4000000, n) && ((options.baud = n), true);
         },
         {}},
        {"--epson", {}, [&] { printer.epson = true; }},
        {"--upper-checksum", {}, [&] { printer.upper_checksum = true; }},
        {"--printer-status",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 0xFFFF, n, 16) &&
                    ((printer.printer_status = unsigned(n)), true);
         },
         {}},
        {"--fiscal-status",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 0xFFFF, n, 16) &&
                    ((printer.fiscal_status = unsigned(n)), true);
         },
         {}},
        {"--model",
         [&](std::string_view v) {
             printer.model = v;
             return true;
         },
         {}},
        {"--firmware",
         [&](std::string_view v) {
             printer.firmware = v;
             return true;
         },
         {}},
        {"--field",
         [&](std::string_view v) {
             printer.fields.emplace_back(v);
             return true;
         },
         {}},
        {"--delay",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 3600000, n) && ((printer.answer_delay_ms = n), true);
         },
         {}},
        {"--keepalive",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 100000, n) && ((printer.keepalive_bytes = int(n)), true);
         },
         {}},
        {"--seed",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 0x7FFFFFFF, n) && ((printer.seed = std::uint32_t(n)), true);
         },
         {}},
        {"--fault",
         [&](std::string_view v) {
             FaultRule rule{};
             return ParseFault(v, rule) && (printer.faults.push_back(rule), true);
         },
         {}},
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return ParseResult::kHelp;
        std::string_view value;
        bool inline_value = false;
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inline_value = true;
        }
        const Option* found = nullptr;
        for (const Option& option : kOptions)
            if (option.name == arg) found = &option;
        if (found == nullptr) {
            error = "unknown option " + std::string(argv[i]);
            return ParseResult::kError;
        }
        if (!found->set) {
            found->flag();
            continue;
        }
        if (!inline_value) {
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return ParseResult::kError;
            }
            value = argv[++i];
        }
        if (!found->set(value)) {
            error = "bad value for " + std::string(arg) + ": " + std::string(value);
            return ParseResult::kError;
        }
    }
    return ParseResult::kRun;
}
