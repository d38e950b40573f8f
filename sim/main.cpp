// tallysim: the stand-in fiscal printer. Option parsing lives in sim_options.cpp, the protocol
// in printer_engine.cpp, the TCP role in tcp_server.cpp.
#include <cstdio>
#include <fstream>
#include <string>

#include "console_hold.h"
#include "pty_server.h"
#include "sim_options.h"
#include "stop_signal.h"
#include "tcp_server.h"

namespace {

// Written through a temporary and renamed, so a reader never sees half a number.
bool WritePortFile(const std::string& path, int port) {
    std::string temporary = path + ".tmp";
    {
        // Binary: "\n" alone on every system, so that a script reads a bare number.
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << port << '\n';
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int RunTcp(const SimOptions& options) {
    TcpServer server(options.printer,
                     options.print_server ? TcpProtocol::kPrintServer : TcpProtocol::kPackets);
    server.SetLimits(options.limits);
    int port = server.Listen(options.host, static_cast<unsigned short>(options.port));
    if (port < 0) {
        std::fprintf(stderr, "tallysim: cannot listen on %s port %d\n", options.host.c_str(),
                     options.port);
        return 1;
    }
    if (!options.port_file.empty() && !WritePortFile(options.port_file, port)) {
        std::fprintf(stderr, "tallysim: cannot write %s\n", options.port_file.c_str());
        return 1;
    }
    std::printf("tallysim listening on %s port %d%s\n", options.host.c_str(), port,
                options.print_server ? " (print server)" : "");
    std::fflush(stdout);
    const std::string failure = server.Run([] { return !StopRequested(); });
    if (!failure.empty()) {
        std::fprintf(stderr, "tallysim: %s; stopping\n", failure.c_str());
        return 1;
    }
    std::fprintf(stderr, "tallysim: stopping on a stop signal\n");
    return 0;
}

// The pseudo-terminal line (pty_server.cpp): SIGUSR1 unplugs it, SIGUSR2 plugs it in again.
int RunPty(const SimOptions& options) {
    if (options.baud != 0 && !PtyBaudSupported(options.baud)) {
        std::fprintf(stderr, "tallysim: a pseudo-terminal line has no rate %ld\n", options.baud);
        return 2;
    }
    PtyOptions line;
    line.link_path = options.pty_path;
    line.baud = options.baud;
    line.line_faults = options.line_faults;
    return RunPtyPrinter(options.printer, line, [] { return !StopRequested(); });
}

}  // namespace

int main(int argc, char** argv) {
    tally::HoldOwnConsoleAtExit();
    SimOptions options;
    std::string error;
    switch (ParseSimOptions(argc, argv, options, error)) {
        case ParseResult::kHelp:
            std::fputs(kSimUsage, stdout);
            return 0;
        case ParseResult::kError:
            std::fprintf(stderr, "tallysim: %s (see --help)\n", error.c_str());
            return 2;
        case ParseResult::kRun:
            break;
    }
    if (options.list_models) {
        PrintModels(stdout);
        return 0;
    }
    InstallStopSignals();
    if (!options.pty_path.empty()) return RunPty(options);
    return RunTcp(options);
}
