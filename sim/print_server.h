// The print-server protocol of the console's network-client mode, on one accepted connection.
//
// A request is the raw command text, one receive each (no framing). The answer is one message
// in the layout the link library's UltimaRespuesta gives: printer status (four hexadecimal
// digits), FS, fiscal status, FS, the answer fields. Before it come any number of keep-alive
// notices ("DC4", "DC2", ...), one message each. While a command runs long the answer is the
// status words and the marker "~STATPRN~"; the client then sends the single byte A1h until an
// answer without the marker arrives.
//
// Every message is written in one piece and the messages are spaced a little, so that each
// reaches the client as one receive.
#ifndef TALLYSIM_PRINT_SERVER_H
#define TALLYSIM_PRINT_SERVER_H

#include <atomic>

#include "fiscal_printer.h"
#include "sim_config.h"

// Serves requests until the client hangs up, the connection fails, `stop` is set or the
// client sends nothing for `idle_timeout_ms` (0: no limit).
void ServePrintServerConnection(int sock, FiscalPrinter& printer, const SimConfig& config,
                                long idle_timeout_ms, const std::atomic<bool>& stop);

#endif
