#include "test_name_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "test_network_linux.h"

namespace hsweep::net::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

constexpr int kHeaderSize = 12;
constexpr uint16_t kTypePtr = 12;
constexpr uint8_t kNoSuchName = 3;
constexpr uint8_t kRefused = 5;

struct TQuestion {
    uint32_t address = 0;
    size_t end = 0;  // offset just past the question (name, type, class)
};

// The address of a PTR question for d.c.b.a.in-addr.arpa; nothing for any other query.
std::optional<TQuestion> ReadQuestion(const Bytes& query) {
    if (query.size() < kHeaderSize || query[4] != 0 || query[5] != 1) return std::nullopt;
    std::vector<std::string> labels;
    size_t at = kHeaderSize;
    while (at < query.size() && query[at] != 0) {
        const size_t length = query[at++];
        if (length > 63 || at + length > query.size()) return std::nullopt;
        labels.emplace_back(query.begin() + at, query.begin() + at + length);
        at += length;
    }
    if (at + 5 > query.size() || labels.size() != 6 || labels[4] != "in-addr" ||
        labels[5] != "arpa" || (query[at + 1] << 8 | query[at + 2]) != kTypePtr) {
        return std::nullopt;
    }
    TQuestion question;
    for (int i = 3; i >= 0; --i) {
        question.address = question.address << 8 | static_cast<uint32_t>(std::stoul(labels[i]));
    }
    question.end = at + 5;
    return question;
}

void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// The reply to query as the answer says; empty when nothing is to be sent.
Bytes Reply(const Bytes& query, const TQuestion& question, const TNameAnswer& answer) {
    if (answer.kind == TNameAnswer::Silent) return {};
    const bool named = answer.kind == TNameAnswer::Name;
    const uint8_t code = answer.kind == TNameAnswer::NoSuchName ? kNoSuchName
                         : answer.kind == TNameAnswer::Refused  ? kRefused
                                                                : 0;
    Bytes out(query.begin(), query.begin() + 2);                    // the query's id
    out.push_back(static_cast<uint8_t>(0x80 | (query[2] & 0x01)));  // an answer; recursion
    out.push_back(static_cast<uint8_t>(0x80 | code));               // available; the code
    Put16(out, 1);
    Put16(out, named || answer.kind == TNameAnswer::Garbage ? 1 : 0);
    Put16(out, 0);
    Put16(out, 0);
    out.insert(out.end(), query.begin() + kHeaderSize, query.begin() + question.end);
    if (answer.kind == TNameAnswer::Garbage) {
        // An answer record that points past the end of the message and stops short.
        out.insert(out.end(), {0xC0, 0xFF, 0x00, 0x0C, 0x00});
        return out;
    }
    if (!named) return out;
    out.insert(out.end(), {0xC0, kHeaderSize});  // the question's name
    Put16(out, kTypePtr);
    Put16(out, 1);                                  // class IN
    out.insert(out.end(), {0x00, 0x00, 0x00, 60});  // time to live
    Bytes name;
    size_t start = 0;
    while (start <= answer.name.size()) {
        size_t dot = answer.name.find('.', start);
        if (dot == std::string::npos) dot = answer.name.size();
        name.push_back(static_cast<uint8_t>(dot - start));
        name.insert(name.end(), answer.name.begin() + start, answer.name.begin() + dot);
        start = dot + 1;
    }
    name.push_back(0);
    Put16(out, static_cast<unsigned>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    return out;
}

}  // namespace

TestNameServer::TestNameServer(const std::string& netns, uint32_t address, Policy policy)
    : policy_(std::move(policy)) {
    {
        ScopedNetns inside(netns);
        if (!inside.ok()) return;
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    }
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    at.sin_addr.s_addr = htonl(address);
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0) thread_ = std::thread([this] { Serve(); });
}

TestNameServer::~TestNameServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
}

void TestNameServer::Serve() {
    struct TPending {
        Clock::time_point due;
        sockaddr_in to;
        Bytes bytes;
    };
    std::vector<TPending> pending;
    while (!stop_) {
        int wait = 50;  // the longest a stop waits
        for (const TPending& p : pending) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(p.due - Clock::now());
            wait = std::clamp(static_cast<int>(left.count()), 0, wait);
        }
        pollfd readable{fd_, POLLIN, 0};
        if (poll(&readable, 1, wait) > 0) {
            Bytes query(512);
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t got = recvfrom(fd_, query.data(), query.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &size);
            query.resize(got > 0 ? static_cast<size_t>(got) : 0);
            if (const auto question = ReadQuestion(query)) {
                ++queries_;
                const TNameAnswer answer = policy_(question->address);
                Bytes reply = Reply(query, *question, answer);
                if (!reply.empty()) {
                    pending.push_back({Clock::now() + std::chrono::milliseconds(answer.delayMs),
                                       from, std::move(reply)});
                }
            }
        }
        const auto now = Clock::now();
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due > now) {
                ++it;
                continue;
            }
            sendto(fd_, it->bytes.data(), it->bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&it->to), sizeof it->to);
            it = pending.erase(it);
        }
    }
}

}  // namespace hsweep::net::testing
