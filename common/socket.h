// The socket module: stream sockets with time-outs, shared by the library's TCP transport, the
// console's network-client mode, the stand-in printer and the tests.
//
// Time-outs are milliseconds and follow one rule everywhere: 0 waits without limit, -1 skips
// the readiness wait altogether (the blocking call then waits as long as the system lets it),
// any other value bounds each wait. Addresses and ports are passed in host byte order.
//
// Results: 0 or a count for success, -1 socket creation or bind failed, -100 the socket layer
// failed to start, -101 time-out of the readiness wait, -102 the readiness wait itself failed,
// -108 connect refused or failed, or a receive that got nothing (connection closed or error).
//
// Sending never raises a signal when the peer has gone; the send just fails.
#ifndef TALLY_COMMON_SOCKET_H
#define TALLY_COMMON_SOCKET_H

#include <cstddef>

// Readiness that DoTimeout waits for.
enum SocketWaitMode { kSockWaitWrite = 1, kSockWaitRead = 2, kSockWaitException = 3 };

// Starts the system's socket layer once per process; 0, or -1 when it is not available.
int InitWinSock();

// New IPv4 stream socket bound to any local address and `local_port` (0 = any), with TCP
// no-delay, address reuse and a 10 s linger. The socket, -1 or -100.
int SockStream(unsigned short local_port);
int SockClose(int sock);
// Connects within `timeout_ms`; 0, -101 or -108. The socket is blocking again afterwards.
int SockConnect(int sock, unsigned long address, unsigned short port, long timeout_ms);
// Bytes sent, -101, or the negative result of the send. Where the system allows it, a send
// that the socket takes at once makes no readiness wait.
int SockSend(int sock, const char* buffer, int length, long timeout_ms);
// Bytes received (at least 1), -101 or -108.
int SockReceive(int sock, char* buffer, int size, long timeout_ms);
// The receive limit a socket carries from the last SockReceiveWithin (or SockReadWithin) on it,
// kept by the socket's one reader: a wait as long as the last one then costs no call to set up. A
// new socket (or one another reader used) starts unknown.
struct SockReceiveLimit {
    long armed_ms = -2;
};
// As SockReceive, with the same results and messages, but where the system can bound the
// receive itself the wait and the receive are one call. The socket must be blocking.
int SockReceiveWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit* limit);
// 0 ready, -101 time-out, -102 error; 1 at once when timeout_ms is -1.
int DoTimeout(int sock, long timeout_ms, int mode);
int SetBlockingMode(int sock, int blocking);
// Dotted text of an address; the text lives in a buffer of the calling thread.
const char* GetIPAsc(unsigned long address);
// The socket layer's last error code.
int GetError();

// Extensions of this module.

// First IPv4 address of `host` (a name or dotted text); 0, or -1 when it does not resolve.
int SockResolve(const char* host, unsigned long* address);
// Readable now (a byte or the end of the connection is waiting): 1; not: 0; error: -1.
int SockReadable(int sock);
// A listening socket on `address` and `port` (0 = any free port); the socket or -1.
int SockListen(unsigned long address, unsigned short port, int backlog);
// Accepts one connection within `timeout_ms` (rules above); the socket, -101, -102 or -108.
int SockAccept(int listener, long timeout_ms);
// Local port the socket is bound to, or -1.
int SockLocalPort(int sock);
// Stops further sends and receives (wakes a thread blocked on the socket); 0 or -1.
int SockShutdown(int sock);

// Quiet calls for programs that serve connections (no messages on standard output):
// reads what is waiting without a readiness wait (bytes, 0 at the end of the connection, -1 on
// error), and writes all of `length` bytes (0, or -1 when the connection failed).
int SockRead(int sock, char* buffer, int size);
// SockRead after a wait of at most `timeout_ms` (rules above) for something to read: also -101
// when nothing came in time. As SockReceiveWithin, one call where the system allows it.
int SockReadWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit* limit);
int SockWriteAll(int sock, const char* buffer, int length);
// Writes what the socket takes at once, without waiting: the bytes written (0 when it takes
// nothing now), or -1 when the connection failed.
int SockWriteSome(int sock, const char* buffer, int length);

// Which messages the module prints on standard output. The library's set (the default) reports
// bind, connect, send and receive failures; the console's set reports only a socket that cannot
// be created ("socket error = %d, errno %d") and a connection refused after it started
// ("Socket Error %d"), since the console shows its own texts for the rest.
enum SockMessageSet { kSockMessagesLibrary = 0, kSockMessagesConsole = 1 };
void SetSockMessageSet(SockMessageSet set);

// Value of the first four characters read as hexadecimal digits, without validation.
int xtoi(const char* text);

#endif
