#include "sim_options.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "printer_profiles.h"
#include "toolkit_version.h"

const char kSimUsage[] =
    R"(Usage: tallysim [OPTIONS]

A stand-in fiscal printer. It speaks the packet protocol as a TCP server, the way an
Ethernet-to-serial converter in front of a printer would, or on a pseudo-terminal line, and
answers every valid packet in the framing it came in (old or new protocol). With
--print-server it is the print server of the console's network-client mode instead.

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
  --print-server         speak the print-server protocol on the TCP port instead of packets:
                         a request is the raw command text, the answer one message "PPPP FS
                         FFFF FS fields" (status words in hexadecimal), after any keep-alive
                         notices ("DC4", "DC2"); each message is one write, messages are
                         spaced a little so each arrives as one receive
  --notices N            print server: N keep-alive notices before each answer (default 0)
  --notice-gap MS        print server: pause between two messages (default 10)
  --max-connections N    TCP: serve at most N connections at once; a further one is closed
                         as soon as it is accepted (default 256)
  --idle-timeout MS      TCP: close a connection that sends nothing for MS while no answer is
                         owed to it; 0 never does (default 1800000, half an hour)

Model:
  --printer NAME         be the printer model NAME, a model name of tallyterm -m (any case):
                         its status and version answers, auxiliary status and document fields,
                         its command set with a fiscal state (documents, items, payments,
                         daily closes X and Z with their counters, non-fiscal documents, tax
                         information 70h/71h; RG3561: accumulated reports 8Ah..8Dh and
                         configuration ADh/AEh). Models that use Epson-style framing get it.
                         Every TCP connection reaches the same printer.
  --list-models          list the models --printer takes, with their family and region
  --line-ms MS           with --printer: printing takes MS per line, with one keep-alive byte
                         (or print-server notice) per line printed (default 0)
  --statprn N            a command other than a status or version request keeps the printer
                         busy: it is answered N times with the status answer (packets: command
                         byte A1h; print server: "~STATPRN~"), the first time instead of its
                         own answer, then to each local status request A1h, and the next A1h
                         gets the command's own answer; any other command meanwhile is
                         refused with fiscal status bit 14 (default 0)

Printer:
  --epson                Epson-style framing: no ACK to commands, upper-case checksum digits
  --upper-checksum       upper-case checksum digits in normal mode too
  --printer-status HEX   printer status word of every answer (default 0080; with --printer it
                         follows the state unless given)
  --fiscal-status HEX    fiscal status word of every answer (default 0600; with --printer it
                         follows the state unless given)
  --model NAME           model name answered to the version request 7Fh (default
                         "KDX/M-627F V: 01.00", the 627v100's; with --printer the model's own
                         name unless given)
  --firmware TEXT        firmware field of the version answer (default 1.00)
  --field TEXT           without --printer: an answer field of every command but the status
                         and version requests (repeatable, in order)
  --delay MS             time between acknowledgement and answer (default 0)
  --keepalive N          keep-alive bytes (DC4, DC2, ...) spread over that time (default 0)

  Without --printer the status request '*' answers the status words, the auxiliary status and
  the count of other commands executed; A1h answers the status words with command byte A1h.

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
  --line-fault KIND:P    pseudo-terminal line: a fault of the line itself, striking each burst
                         of bytes with probability P. Repeatable. KIND is one of:
                           drop      one byte of the burst is lost (either direction)
                           change    one byte of the burst arrives changed (either direction)
                           noise     up to eight random bytes reach the client before the
                                     printer's burst
                           pause     the printer's burst, and all it sends after it, is held
                                     up for the line pause
  --line-pause MS        length of a line pause (default 2500, longer than the 2000 ms a
                         serial reader waits for one byte)
  --seed N               seed of the random faults (default 1); the same seed gives the
                         same faults on the same connection

  --help                 show this text

Exit status: 0 after a stop signal, 1 for a start-up failure or a listening socket that
fails, 2 for a bad command line. Whatever ends it is told on standard error.

Tally toolkit )" TALLY_TOOLKIT_VERSION "\n";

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
        {"--print-server", {}, [&] { options.print_server = true; }},
        {"--max-connections",
         [&](std::string_view v) {
             return ParseNumber(v, 1, 100000, n) &&
                    ((options.limits.max_connections = int(n)), true);
         },
         {}},
        {"--idle-timeout",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 86400000, n) && ((options.limits.idle_timeout_ms = n), true);
         },
         {}},
        {"--list-models", {}, [&] { options.list_models = true; }},
        {"--printer",
         [&](std::string_view v) { return (printer.profile = FindProfile(v)) != nullptr; },
         {}},
        {"--notices",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 100000, n) && ((printer.notices = int(n)), true);
         },
         {}},
        {"--notice-gap",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 60000, n) && ((printer.notice_gap_ms = n), true);
         },
         {}},
        {"--line-ms",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 60000, n) && ((printer.line_ms = n), true);
         },
         {}},
        {"--statprn",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 1000000, n) && ((printer.statprn_polls = int(n)), true);
         },
         {}},
        {"--upper-checksum", {}, [&] { printer.upper_checksum = true; }},
        {"--printer-status",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 0xFFFF, n, 16) &&
                    ((printer.printer_status = unsigned(n)), printer.printer_status_given = true);
         },
         {}},
        {"--fiscal-status",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 0xFFFF, n, 16) &&
                    ((printer.fiscal_status = unsigned(n)), printer.fiscal_status_given = true);
         },
         {}},
        {"--model",
         [&](std::string_view v) {
             printer.model = v;
             printer.model_given = true;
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
        {"--line-fault",
         [&](std::string_view v) {
             LineFaultRule rule{};
             return ParseLineFault(v, rule) && (options.line_faults.rules.push_back(rule), true);
         },
         {}},
        {"--line-pause",
         [&](std::string_view v) {
             return ParseNumber(v, 0, 3600000, n) && ((options.line_faults.pause_ms = n), true);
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
            error =
                arg == "--printer"
                    ? "unknown printer model " + std::string(value) + " (--list-models lists them)"
                    : "bad value for " + std::string(arg) + ": " + std::string(value);
            return ParseResult::kError;
        }
    }
    if (!options.line_faults.rules.empty() && options.pty_path.empty()) {
        error = "--line-fault needs a pseudo-terminal line (--pty)";
        return ParseResult::kError;
    }
    if (options.print_server && !options.pty_path.empty()) {
        error = "--print-server serves TCP, not a pseudo-terminal line";
        return ParseResult::kError;
    }
    return ParseResult::kRun;
}

void PrintModels(std::FILE* out) {
    std::fprintf(out, "%-12s %3s  %-13s %-29s %s\n", "NAME", "ID", "FAMILY", "REGION",
                 "VERSION ANSWER (NOTES)");
    for (const PrinterProfile& profile : AllProfiles()) {
        const FamilyTraits& traits = TraitsOf(profile.family);
        std::string notes;
        if (!traits.knows_version_request) notes += ", no version request";
        if (traits.layout == StatusLayout::kChile) notes += ", status 53h, '*' unknown";
        if (traits.epson) notes += ", Epson framing";
        if (traits.statprn) notes += ", STATPRN";
        std::string region = profile.region;
        // Pad by characters, not bytes: the region names carry accented letters.
        std::size_t shown = 0;
        for (unsigned char c : region) shown += (c & 0xC0) != 0x80;
        region.append(shown < 29 ? 29 - shown : 0, ' ');
        std::fprintf(out, "%-12s %3d  %-13s %s \"%s\"%s%s%s\n", profile.name, profile.id,
                     traits.name, region.c_str(), profile.reported, notes.empty() ? "" : " (",
                     notes.empty() ? "" : notes.c_str() + 2, notes.empty() ? "" : ")");
    }
}
