// tally-exchange: sends commands to a fiscal printer through the link library and shows each
// answer with its decoded status words.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "console_hold.h"
#include "control_glyphs.h"
#include "status_words.h"
#include "tallylink.h"
#include "toolkit_version.h"
#include "user_text.h"

namespace {

const char kUsage[] =
    R"(Usage: tally-exchange (--tcp HOST:PORT | --com N | --device PATH) [OPTIONS] [COMMAND...]

Sends each COMMAND (default: the status request "*") to a fiscal printer through the link
library and prints the result, the answer (control bytes as a code-page-850 console draws
them: the field separator as a right angle) and the decoded status words. In a command, \xHH
stands for the byte HH and \\ for a backslash; for example "b\x1cHola" is command b with one
field.

Options:
  --tcp HOST:PORT    printer behind an Ethernet-to-serial converter
  --com N            serial port COM N (its device: $TALLYLINK_COM<N>, else /dev/ttyS<N-1>)
  --device PATH      serial device PATH (bound to COM N, default COM 1)
  --timeout MS       TCP time-out of every wait (default 2000; 0 waits without limit)
  --new              new protocol (ESC after the packet number)
  --epson            Epson-style exchange
  --ansi             ANSI mode: commands and answers in UTF-8, converted to code page 850
  --retries N        send cycles per command (default 3)
  --init             run the printer initialisation (two status requests) first
  --log FILE         diagnostic log of the library
  --help             show this text

Exit status: 0 when every command was answered, 1 when one was not, 2 for a bad command line,
3 when the link could not be opened.

Tally toolkit )" TALLY_TOOLKIT_VERSION "\n";

struct Options {
    std::string host;
    int tcp_port = 0;
    int com = 0;
    std::string device;
    long timeout_ms = 2000;
    bool new_protocol = false;
    bool epson = false;
    bool ansi = false;
    int retries = 3;
    bool init = false;
    std::string log;
    std::vector<std::string> commands;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Resolves \xHH and \\; false for a malformed escape or a NUL byte (a command cannot hold one).
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            out.push_back('\\');
            ++i;
        } else if (i + 3 < text.size() + 0 && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            int value = HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]);
            if (value == 0) return false;
            out.push_back(static_cast<char>(value));
            i += 3;
        } else {
            return false;
        }
    }
    return !out.empty();
}

bool ParseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

// 0 to run, 1 after --help, 2 for a bad command line (the message is printed).
int ParseOptions(int argc, char** argv, Options& o) {
    long n = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool has_value = i + 1 < argc;
        auto bad = [&](const char* why) {
            tally::PrintUserText(stderr, "tally-exchange: %s: %s (see --help)\n", argv[i], why);
            return 2;
        };
        if (arg == "--help") {
            tally::WriteUserText(stdout, kUsage);
            return 1;
        } else if (arg == "--new") {
            o.new_protocol = true;
        } else if (arg == "--epson") {
            o.epson = true;
        } else if (arg == "--ansi") {
            o.ansi = true;
        } else if (arg == "--init") {
            o.init = true;
        } else if (arg == "--tcp" || arg == "--com" || arg == "--device" || arg == "--timeout" ||
                   arg == "--retries" || arg == "--log") {
            if (!has_value) return bad("needs a value");
            const char* value = argv[++i];
            if (arg == "--tcp") {
                const char* colon = std::strrchr(value, ':');
                if (colon == nullptr || !ParseInt(colon + 1, 1, 65535, n))
                    return bad("want HOST:PORT");
                o.host.assign(value, colon);
                o.tcp_port = static_cast<int>(n);
            } else if (arg == "--com") {
                if (!ParseInt(value, 1, TALLY_PORT_COUNT, n)) return bad("want 1..1024");
                o.com = static_cast<int>(n);
            } else if (arg == "--device") {
                o.device = value;
            } else if (arg == "--timeout") {
                if (!ParseInt(value, -1, 3600000, n)) return bad("want milliseconds");
                o.timeout_ms = n;
            } else if (arg == "--retries") {
                if (!ParseInt(value, 0, 100, n)) return bad("want 0..100");
                o.retries = static_cast<int>(n);
            } else {
                o.log = value;
            }
        } else if (arg.starts_with("--")) {
            return bad("unknown option");
        } else {
            std::string command;
            if (!Unescape(arg, command)) return bad("bad command (empty, NUL or bad escape)");
            o.commands.push_back(command);
        }
    }
    if (o.host.empty() == (o.com == 0 && o.device.empty())) {
        tally::PrintUserText(stderr,
                             "tally-exchange: give either --tcp or --com/--device (see --help)\n");
        return 2;
    }
    if (o.commands.empty()) o.commands.emplace_back("*");
    return 0;
}

// An answer or command as the console shows it: control bytes as the glyphs a code-page-850
// console draws for them (FS "∟", ESC "←"), bytes from 80h up as code page 850 letters unless
// the text is UTF-8 already (ANSI mode). Nothing from the printer reaches the terminal raw.
std::string Printable(std::string_view bytes, bool utf8 = false) {
    if (utf8) return tally::codepage::ControlGlyphs(tally::AnsiTextToUtf8(bytes));
    return tally::codepage::TerminalText(tally::codepage::ControlGlyphs(bytes));
}

void ShowStatus(const char* title, unsigned short word, const char* (*text)(int)) {
    tally::PrintUserText(stdout, "%s: %04Xh\n", title, word);
    for (int bit = 0; bit < 16; ++bit)
        if (word & (1u << bit)) {
            const char* meaning = text(bit);
            tally::PrintUserText(stdout, "  bit %2d: %s\n", bit,
                                 meaning ? meaning : "(sin significado)");
        }
}

// Sends one command and prints what came back; true when it was answered.
bool Exchange(int handle, const std::string& command, bool utf8) {
    tally::PrintUserText(stdout, "Comando: %s\n", Printable(command, utf8).c_str());
    int rc = MandaPaqueteFiscal(handle, command.c_str());
    tally::PrintUserText(stdout, "Resultado: %d\n", rc);
    if (rc != 0 && rc != -9) return false;
    char answer[TALLY_BUFFER_SIZE];
    if (UltimaRespuesta(handle, answer, sizeof answer) == 0)
        tally::PrintUserText(stdout, "Respuesta: %s\n", Printable(answer, utf8).c_str());
    unsigned short fiscal = 0, printer = 0;
    if (UltimoStatus(handle, &fiscal, &printer) == 0) {
        ShowStatus("Estado de impresora", printer, PrinterStatusBit);
        ShowStatus("Estado fiscal", fiscal, FiscalStatusBit);
    }
    return true;
}

int OpenLink(const Options& o) {
    int mode = o.ansi ? 1 : 0;
    if (!o.host.empty()) return OpenTcpFiscal(o.host.c_str(), o.tcp_port, o.timeout_ms, mode);
    int com = o.com != 0 ? o.com : 1;
    if (!o.device.empty() && SetComDevice(com, o.device.c_str()) != 0) return -1;
    return OpenComFiscal(com, mode);
}

}  // namespace

int main(int argc, char** argv) {
    tally::HoldOwnConsoleAtExit();
    Options o;
    int parsed = ParseOptions(argc, argv, o);
    if (parsed == 1) return 0;
    if (parsed != 0) return 2;
    if (!o.log.empty()) SetFileLog(o.log.c_str());
    ProtocolMode(o.new_protocol ? 1 : 0);
    SetModoEpson(o.epson ? 1 : 0);
    SetCommandRetries(o.retries);
    int handle = OpenLink(o);
    if (handle < 0) {
        tally::PrintUserText(stderr, "tally-exchange: no se pudo abrir el enlace (%d)\n", handle);
        return 3;
    }
    bool all_answered = true;
    if (o.init) {
        int rc = InitFiscal(handle);
        tally::PrintUserText(stdout, "InitFiscal: %d\n", rc);
        all_answered = rc == 0 || rc == -9;
    }
    for (const std::string& command : o.commands)
        all_answered = Exchange(handle, command, o.ansi) && all_answered;
    CloseComFiscal(handle);
    return all_answered ? 0 : 1;
}
