#include "fake_server_socket.h"

#include <cstring>

#include "socket.h"

namespace FakeServer {

namespace {

constexpr int kSocket = 7;

struct Script {
    std::deque<Batch> batches;
    std::deque<Event> arrived;  // what the client can receive now
    bool closed = false;
    bool sending = false;  // a request is being sent: its batch arrives when it is through
    Batch current;
    std::string sent;
    LastReceive last;
};

Script& TheScript() {
    static Script script;
    return script;
}

// The batch of the request just sent arrives.
void Arrive(Script& s) {
    if (!s.sending) return;
    s.sending = false;
    for (Event& event : s.current.events) s.arrived.push_back(std::move(event));
    s.current.events.clear();
}

// Skips quiet spells at the front; true when a message or the end is waiting.
bool Waiting(Script& s) {
    return !s.arrived.empty() && s.arrived.front().kind != Event::kQuiet;
}

// One receive of at most `size` bytes: bytes, 0 at the end of the connection, -101 quiet.
// `noted`: the receive is the client's message receive, remembered for Last().
int Take(char* buffer, int size, bool noted) {
    Script& s = TheScript();
    Arrive(s);
    if (s.arrived.empty()) return -101;
    Event& front = s.arrived.front();
    if (front.kind == Event::kQuiet) {
        s.arrived.pop_front();
        return -101;
    }
    if (front.kind == Event::kClose) {
        s.closed = true;
        return 0;
    }
    if (size <= 0) return 0;
    const int n = std::min<int>(size, static_cast<int>(front.bytes.size()));
    std::memcpy(buffer, front.bytes.data(), static_cast<size_t>(n));
    if (noted) {
        s.last =
            LastReceive{front.bytes.substr(0, static_cast<size_t>(n)), !front.cut, buffer, size};
    }
    front.bytes.erase(0, static_cast<size_t>(n));
    front.cut = true;
    if (front.bytes.empty()) s.arrived.pop_front();
    return n;
}

}  // namespace

void Reset(std::deque<Batch> batches) {
    Script& s = TheScript();
    s = Script{};
    s.batches = std::move(batches);
}

const LastReceive& Last() {
    return TheScript().last;
}

const std::string& Sent() {
    return TheScript().sent;
}

}  // namespace FakeServer

using FakeServer::Event;
using FakeServer::TheScript;

int InitWinSock() {
    return 0;
}
int SockStream(unsigned short) {
    return FakeServer::kSocket;
}
int SockClose(int) {
    return 0;
}
int SockConnect(int, unsigned long, unsigned short, long) {
    return 0;
}

int SockSend(int, const char* buffer, int length, long) {
    FakeServer::Script& s = TheScript();
    if (!s.sending) {
        // A new request: the next batch decides how it is taken and what comes back.
        s.current = s.batches.empty() ? FakeServer::Batch{} : std::move(s.batches.front());
        if (!s.batches.empty()) s.batches.pop_front();
        s.sent.clear();
        s.last = FakeServer::LastReceive{};
        s.sending = true;
    }
    if (s.current.send_fails || s.closed) {
        s.sending = false;
        return -108;
    }
    const int n = s.current.send_piece > 0 ? std::min(length, s.current.send_piece) : length;
    s.sent.append(buffer, static_cast<size_t>(n));
    // The server answers once the request is whole; a request ends when the client stops
    // sending, which the fake sees as the end of the piece that completes the buffer.
    if (n == length) FakeServer::Arrive(s);
    return n;
}

int SockReceive(int, char* buffer, int size, long) {
    const int n = FakeServer::Take(buffer, size, true);
    if (n == 0) return -108;
    return n;
}
int SockReceiveWithin(int sock, char* buffer, int size, long timeout_ms, SockReceiveLimit*) {
    return SockReceive(sock, buffer, size, timeout_ms);
}
int DoTimeout(int, long, int mode) {
    if (mode != kSockWaitRead) return 0;
    FakeServer::Script& s = TheScript();
    FakeServer::Arrive(s);
    if (FakeServer::Waiting(s)) return 0;
    if (!s.arrived.empty()) s.arrived.pop_front();  // a quiet spell passes
    return -101;
}
int SetBlockingMode(int, int) {
    return 0;
}
const char* GetIPAsc(unsigned long) {
    return "127.0.0.1";
}
int GetError() {
    return 0;
}
int SockResolve(const char*, unsigned long* address) {
    *address = 0x7f000001;
    return 0;
}
int SockReadable(int) {
    FakeServer::Script& s = TheScript();
    FakeServer::Arrive(s);
    return FakeServer::Waiting(s) ? 1 : 0;
}
int SockListen(unsigned long, unsigned short, int) {
    return -1;
}
int SockAccept(int, long) {
    return -108;
}
int SockLocalPort(int) {
    return -1;
}
int SockShutdown(int) {
    return 0;
}
int SockRead(int, char* buffer, int size) {
    const int n = FakeServer::Take(buffer, size, false);
    return n == -101 ? -1 : n;
}
int SockReadWithin(int, char* buffer, int size, long, SockReceiveLimit*) {
    return FakeServer::Take(buffer, size, false);
}
int SockWriteAll(int, const char*, int) {
    return 0;
}
int SockWriteSome(int, const char*, int length) {
    return length;
}
void SetSockMessageSet(SockMessageSet) {}
