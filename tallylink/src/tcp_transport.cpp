#include "tcp_transport.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "deadline.h"
#include "link_internal.h"
#include "socket.h"

namespace {

// Slice of a busy wait between two calls of the idle handler, as for the serial transport.
constexpr int kTcpWaitSliceMs = 200;

// Bytes received but not yet taken by the exchange, per record. The exchange reads one byte at
// a time; taking what the connection already holds in one receive spares a system call per
// byte, while each receive keeps the NetTimeout rule. Only the thread that holds the record's
// lock (or closes the record) touches its buffer.
struct ReadAhead {
    int start = 0;
    int end = 0;
    SockReceiveLimit limit;  // what the socket's receive waits at most, as last set
    char bytes[256];
};
ReadAhead read_ahead[TALLY_PORT_COUNT];

// Which record owns which socket. The operations receive the socket (the record's Handle),
// and a socket is any number the system hands out (not a small index, and on some systems
// not a small integer at all), so the owner is looked up rather than indexed.
std::mutex owners_lock;
std::unordered_map<int, int> owners;
// Every byte read asks for its owner, so each thread keeps its last answer, good for as long
// as no socket has been bound or forgotten since: a changed count sends it back to the table.
std::atomic<unsigned> owner_changes{0};
struct LastOwner {
    int sock = -1;
    int record = -1;
    unsigned changes = 0;
};
thread_local LastOwner last_owner;

int OwnerOf(int sock) {
    const unsigned changes = owner_changes.load(std::memory_order_acquire);
    if (last_owner.sock == sock && last_owner.changes == changes) return last_owner.record;
    std::lock_guard<std::mutex> guard(owners_lock);
    auto found = owners.find(sock);
    const int record = found == owners.end() ? -1 : found->second;
    last_owner = {sock, record, owner_changes.load(std::memory_order_relaxed)};
    return record;
}

void Forget(int sock) {
    int record = -1;
    {
        std::lock_guard<std::mutex> guard(owners_lock);
        auto found = owners.find(sock);
        if (found == owners.end()) return;
        record = found->second;
        owners.erase(found);
        owner_changes.fetch_add(1, std::memory_order_release);
    }
    read_ahead[record] = ReadAhead{};
}

// Receives what the connection holds into the record's read-ahead, waiting at most timeout_ms
// (0: no limit, -1: as long as the system lets it). While busy waiting is on, the wait runs in
// 200 ms slices: between slices the idle handler runs, and an abort of the record ends the
// wait, so a caller can serve its own events and abort even a link with an unlimited
// time-out. Bytes received, -101 on time-out or abort, -108 when the connection ended.
int ReceiveAhead(int sock, int record, long timeout_ms) {
    ReadAhead& buffer = read_ahead[record];
    const int size = static_cast<int>(sizeof buffer.bytes);
    if (timeout_ms == -1 || !LoadSetting(BusyWaitingIsOn))
        return SockReceiveWithin(sock, buffer.bytes, size, timeout_ms, &buffer.limit);
    const Deadline deadline = timeout_ms > 0
                                  ? Deadline::After(static_cast<unsigned>(
                                        timeout_ms > 0x7fffffffL ? 0x7fffffffL : timeout_ms))
                                  : Deadline::Never();
    for (;;) {
        int slice = kTcpWaitSliceMs;
        const int left = deadline.RemainingMs();
        if (left == 0) return -101;
        if (left > 0 && left < slice) slice = left;
        const int got = SockReceiveWithin(sock, buffer.bytes, size, slice, &buffer.limit);
        if (got != -101) return got;
        if (deadline.RemainingMs() == 0) return -101;
        if (IdleHandlerFn idle = LoadSetting(IdleHandler)) idle(record);
        if (AbortIsRequested(Puertos[record])) return -101;
    }
}

}  // namespace

int tcpOpen(const char* host, unsigned int port, long timeout_ms) {
    PortInitialization();
    StoreSetting(NetTimeout, timeout_ms);
    int sock = SockStream(0);
    if (sock < 0) {
        printf("Error abriendo el port %d en TCP\n", 0);
        return -12;
    }
    unsigned long address = 0;
    if (SockResolve(host, &address) != 0) {
        FISdebug("No se encontro el Host %s en el archivo hosts", host);
        SockClose(sock);
        return -13;
    }
    long timeout = LoadSetting(NetTimeout);
    FISdebug("NetTimeout %ld msec", timeout);
    FISdebug("Conectando a %s, port %d...", GetIPAsc(address), static_cast<int>(port));
    int rc = SockConnect(sock, address, static_cast<unsigned short>(port), timeout);
    if (rc != 0) {
        if (rc == -101)
            FISdebug("Timeout Error");
        else
            FISdebug("Error conectando con \"%s\", errno %d.", host, GetError());
        SockClose(sock);
        return -14;
    }
    FISdebug("Conexion establecida.");
    return sock;
}

void tcpClose(int sock) {
    Forget(sock);
    SockClose(sock);
    FISdebug("Conexion TCP/IP cerrada");
}

int tcpSendByte(int sock, char byte) {
    int rc = SockSend(sock, &byte, 1, LoadSetting(NetTimeout));
    if (rc < 0) FISdebug("Error: SockSend retorna %d, errno %d", rc, GetError());
    return rc == 1 ? 0 : -1;
}

int tcpSendCommand(int sock, const char* text) {
    int rc = SockSend(sock, text, static_cast<int>(std::strlen(text)), LoadSetting(NetTimeout));
    if (rc < 0) {
        FISdebug("Error: SockSend retorna %d, errno %d", rc, GetError());
        return -1;
    }
    return 0;
}

void tcpBindRecord(int sock, int handle) {
    {
        std::lock_guard<std::mutex> guard(owners_lock);
        owners[sock] = handle;
        owner_changes.fetch_add(1, std::memory_order_release);
    }
    read_ahead[handle] = ReadAhead{};
}

int tcpBufferEmpty(int sock) {
    const int record = OwnerOf(sock);
    if (record >= 0 && read_ahead[record].start < read_ahead[record].end) return 0;
    return SockReadable(sock) == 1 ? 0 : -1;
}

int tcpGetByte(int sock, char* byte) {
    const int record = OwnerOf(sock);
    if (record < 0) {
        const int rc = SockReceive(sock, byte, 1, LoadSetting(NetTimeout));
        if (rc < 0) FISdebug("Error: SockReceive retorna %d, errno %d", rc, GetError());
        return rc < 0 ? -1 : 0;
    }
    ReadAhead& buffer = read_ahead[record];
    if (buffer.start == buffer.end) {
        const int rc = ReceiveAhead(sock, record, LoadSetting(NetTimeout));
        if (rc < 0) {
            FISdebug("Error: SockReceive retorna %d, errno %d", rc, GetError());
            return -1;
        }
        buffer.start = 0;
        buffer.end = rc;
    }
    *byte = buffer.bytes[buffer.start++];
    return 0;
}

int tcpGetByteTimed(int sock, char* byte) {
    return tcpGetByte(sock, byte);
}
