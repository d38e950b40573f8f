// The TCP transport: a link to a printer behind an Ethernet-to-serial converter. Every wait
// (connect, each send, each one-byte receive) is bounded by NetTimeout, which the last tcpOpen
// sets for all TCP records: 0 waits without limit, -1 skips the readiness waits.
#ifndef TALLYLINK_TCP_TRANSPORT_H
#define TALLYLINK_TCP_TRANSPORT_H

// The connected socket, or -12 (no socket), -13 (host not found), -14 (connection failed).
// A socket that was created is closed again when the open fails.
int tcpOpen(const char* host, unsigned int port, long timeout_ms);
void tcpClose(int sock);
// Tells the transport which record owns the socket: its read-ahead is kept with the record,
// and while busy waiting is on its waits run in 200 ms slices with the idle handler between
// them and end early on an abort. Any socket number works.
void tcpBindRecord(int sock, int handle);
int tcpSendByte(int sock, char byte);
int tcpSendCommand(int sock, const char* text);
// 0 when a byte (or the end of the connection) is waiting to be read, -1 otherwise.
int tcpBufferEmpty(int sock);
// 0, or -1 on time-out, closed connection or error.
int tcpGetByte(int sock, char* byte);
int tcpGetByteTimed(int sock, char* byte);

#endif
