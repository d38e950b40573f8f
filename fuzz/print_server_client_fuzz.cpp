// The print-server client (network-client mode) against any server behaviour: keep-alive
// notices, answers with "~STATPRN~", oversized messages, NUL bytes, messages cut into pieces,
// quiet spells, a closed connection, sends taken in pieces or refused. The server sits behind
// a fake socket (fake_server_socket.cpp), so that one input runs many requests in
// microseconds.
//
// What must hold: the client never writes past the answer buffer it was given (the buffer is
// exactly SizeAnswer bytes, so AddressSanitizer sees any overrun); it sends the command whole;
// a result is 0, -15, -16 or -17; a 0 leaves in the buffer exactly the bytes the last receive
// delivered, NUL-terminated, they are the start of a message (never the rest of one that did
// not fit), and that answer is no keep-alive notice of the plain form ("DC2" or "DC4" alone);
// every request ends (the fake never waits).
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "console.h"
#include "fake_server_socket.h"
#include "fuzz_input.h"
#include "ipclient.h"

namespace {

// Pieces of messages a real server sends, so that the fuzzer meets them without guessing.
const char* const kWords[] = {
    "DC2",
    "DC4",
    "~STATPRN~",
    "0080\x1c"
    "0600",
    "\x1c",
    "0000",
    "",
};

std::string Message(FuzzInput& in) {
    std::string message;
    const unsigned parts = 1 + in.Pick(3);
    for (unsigned i = 0; i < parts; ++i) {
        const unsigned pick = in.Pick(10);
        if (pick < std::size(kWords)) {
            message += kWords[pick];
        } else if (pick == 7) {
            // An oversized message: longer than any answer buffer.
            message += std::string(1024 + in.Pick(64), static_cast<char>(in.Byte()));
        } else {
            message += in.Bytes(40);  // may hold NUL bytes
        }
    }
    return message;
}

FakeServer::Batch MakeBatch(FuzzInput& in) {
    FakeServer::Batch batch;
    const unsigned how = in.Pick(16);
    batch.send_fails = how == 0;
    batch.send_piece = how == 1 ? 1 + static_cast<int>(in.Pick(4)) : 0;
    const unsigned events = in.Pick(6);
    for (unsigned i = 0; i < events; ++i) {
        const unsigned kind = in.Pick(12);
        if (kind == 0) {
            batch.events.push_back({FakeServer::Event::kQuiet, {}});
        } else if (kind == 1) {
            batch.events.push_back({FakeServer::Event::kClose, {}});
        } else {
            std::string bytes = Message(in);
            if (!bytes.empty()) batch.events.push_back({FakeServer::Event::kMessage, bytes});
        }
    }
    return batch;
}

// Bytes from the server reach the screen only as visible marks: apart from the console's own
// screen controls, line breaks and tabs, the shown text holds no control byte.
void ShownSafely(const std::string& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        if (c == '\x1b') {
            // The console's controls: ESC [ digits and semicolons, then H, J, K or G.
            size_t j = i + 1;
            if (j >= shown.size() || shown[j] != '[') abort();
            ++j;
            while (j < shown.size() &&
                   (std::isdigit(static_cast<unsigned char>(shown[j])) || shown[j] == ';'))
                ++j;
            if (j >= shown.size() || std::strchr("HJKG", shown[j]) == nullptr) abort();
            i = j;
            continue;
        }
        if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7f) abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No key is pressed (an empty keyboard script), and what the client shows is captured,
    // to be checked for raw bytes from the server.
    Console::ScriptInput("");
    Console::CaptureOutput();

    FuzzInput in(data, size);
    struct Request {
        std::string command;
        int size_answer;
    };
    std::vector<Request> requests;
    std::deque<FakeServer::Batch> batches;
    const unsigned count = 1 + in.Pick(4);
    for (unsigned i = 0; i < count && !in.Empty(); ++i) {
        std::string command = in.Bytes(24);
        // A command is a C string: it ends at its first NUL. The status request is one byte.
        command = command.c_str();
        if (command.empty()) command = "\xA1";
        const unsigned sizing = in.Pick(4);
        // Small buffers too, so that cut messages are met often; each holds a whole notice.
        const int size_answer = sizing == 0 ? 1024 : 5 + static_cast<int>(in.Pick(60));
        requests.push_back({command, size_answer});
        batches.push_back(MakeBatch(in));
    }
    // What is left is one more batch, so that long inputs reach long messages.
    if (!in.Empty()) {
        FakeServer::Batch tail;
        tail.events.push_back({FakeServer::Event::kMessage, in.Rest()});
        if (!requests.empty()) batches.back().events.push_back(tail.events.back());
    }

    FakeServer::Reset(std::move(batches));
    if (OpenConnection(20000, "server") != 0) abort();
    for (const Request& request : requests) {
        std::vector<char> answer(static_cast<size_t>(request.size_answer), '\x55');
        const int result =
            SendPrinterCommand(request.command.c_str(), answer.data(), request.size_answer);
        if (result != 0 && result != -15 && result != -16 && result != -17) abort();
        if (result == -15) continue;
        if (FakeServer::Sent() != request.command) abort();
        if (result != 0) continue;
        const FakeServer::LastReceive& last = FakeServer::Last();
        if (last.buffer != answer.data() || last.size > request.size_answer - 1) abort();
        if (std::memcmp(answer.data(), last.bytes.data(), last.bytes.size()) != 0) abort();
        if (answer[last.bytes.size()] != '\0') abort();
        // The rest of a message that did not fit is never taken for the answer.
        if (!last.whole_start) abort();
        if (last.bytes == "DC2" || last.bytes == "DC4") abort();
    }
    CloseConnection();
    ShownSafely(Console::CapturedOutput());
    return 0;
}
