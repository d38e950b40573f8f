// Network-client mode: commands go to a fiscal print server over TCP instead of through the
// link library. One request per command text; the server answers with any number of
// keep-alive notices ("DC2"/"DC4") and one answer message, each read by one receive.
#ifndef TALLYTERM_IPCLIENT_H
#define TALLYTERM_IPCLIENT_H

// Time-out of every wait on the server connection.
inline constexpr long kServerTimeoutMs = 15000;

// Connects to the server: 0; -12 no socket; -13 bad port or host, or host not found; -14 the
// connection failed.
int OpenConnection(int Port, const char* Host);

// One request and its answer (keep-alive notices shown and skipped): 0 with the answer in
// Answer; -15 send failed; -16 receive failed; -17 no message within the time-out.
int SendPrinterCommand(const char* Command, char* Answer, int SizeAnswer);

// Closes the server connection (if open); the result of the close.
int CloseConnection();

// The client-mode send and display of a command (timing, STATPRN loop, status words, detail).
// The result of the last SendPrinterCommand, or -1 when the operator left the STATPRN loop.
int SendNet(const char* Command, char* Answer, int SizeAnswer, const char** Respuestas);

#endif
