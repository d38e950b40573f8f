// tallysim's command line.
#ifndef TALLYSIM_SIM_OPTIONS_H
#define TALLYSIM_SIM_OPTIONS_H

#include <cstdio>
#include <string>

#include "line_faults.h"
#include "sim_config.h"
#include "tcp_server.h"

struct SimOptions {
    SimConfig printer;
    std::string host = "127.0.0.1";  // TCP: address to listen on
    int port = 0;                    // TCP: port, 0 = any free port (printed at start)
    std::string port_file;           // TCP: the port is also written to this file
    std::string pty_path;            // pseudo-terminal line: link to the slave's path
    long baud = 0;                   // pseudo-terminal line: the only baud rate answered
    LineFaultOptions line_faults;    // pseudo-terminal line: faults of the line itself
    bool print_server = false;       // TCP: the print-server protocol instead of packets
    bool list_models = false;        // list the models and end
    ServerLimits limits;             // TCP: connections at once, idle time-out
};

enum class ParseResult { kRun, kHelp, kError };

// Fills `options` from the command line; on kError `error` says why.
ParseResult ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);

extern const char kSimUsage[];

// The model list of --list-models.
void PrintModels(std::FILE* out);

#endif
