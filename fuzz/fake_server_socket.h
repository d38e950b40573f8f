// A print server behind a fake socket: the whole socket module (common/socket.h) for a fuzz
// target, served from a script instead of the network, with no waiting.
//
// The server answers each request with its own batch of events: messages (each delivered by
// receives as TCP would: a receive takes at most its size, the rest stays for the next one),
// a short quiet spell (one receive wait runs out), or the end of the connection. A batch
// arrives only once the request has been sent, so that what is left of one batch is what the
// client finds waiting before its next request. Sends go through in pieces or fail, as the
// script says.
#ifndef TALLY_FUZZ_FAKE_SERVER_SOCKET_H
#define TALLY_FUZZ_FAKE_SERVER_SOCKET_H

#include <deque>
#include <string>
#include <vector>

namespace FakeServer {

struct Event {
    enum Kind { kMessage, kQuiet, kClose } kind;
    std::string bytes;  // kMessage
    bool cut = false;   // a receive took the start of the message already
};

// One request's batch, and how the server takes the request.
struct Batch {
    std::vector<Event> events;
    int send_piece = 0;  // the most bytes one send takes; 0 takes all
    bool send_fails = false;
};

// Starts a new script: the connection open, nothing waiting.
void Reset(std::deque<Batch> batches);

// What the client's last receive delivered (the bytes a receive copied out), and the buffer
// and size it was given.
struct LastReceive {
    std::string bytes;
    bool whole_start = false;  // the bytes are the start of a message, not a rest of one
    const char* buffer = nullptr;
    int size = 0;
};
const LastReceive& Last();

// Bytes the client sent for the current request.
const std::string& Sent();

}  // namespace FakeServer

#endif
