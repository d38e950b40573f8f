#include "scripted_converter.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "loopback_listener.h"

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, ESC = 0x1B;

std::string Framed(const std::string& header, const std::string& answer) {
    std::string packet = header + answer + ETX;
    unsigned sum = 0;
    for (char c : packet) sum += static_cast<unsigned char>(c);
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04x", sum & 0xFFFF);
    return packet + digits;
}

}  // namespace

ScriptedConverter::ScriptedConverter(std::vector<std::string> answers)
    : answers_(std::move(answers)) {
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedConverter::~ScriptedConverter() {
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::vector<std::string> ScriptedConverter::Commands() const {
    std::lock_guard<std::mutex> guard(lock_);
    return commands_;
}

void ScriptedConverter::AnswerPackets(int peer, std::string& pending) {
    for (;;) {
        const std::size_t start = pending.find(STX);
        if (start == std::string::npos) {
            pending.clear();  // acknowledgements of the answers
            return;
        }
        const std::size_t end = pending.find(ETX, start);
        if (end == std::string::npos || pending.size() < end + 5) return;
        const bool new_protocol = end > start + 2 && pending[start + 2] == ESC;
        const std::size_t data = start + (new_protocol ? 3 : 2);
        const std::string header = pending.substr(start, data - start + 1);
        std::size_t index = 0;
        {
            std::lock_guard<std::mutex> guard(lock_);
            commands_.push_back(pending.substr(data, end - data));
            index = commands_.size() - 1;
        }
        pending.erase(0, end + 5);
        const std::string& answer =
            answers_.empty() ? std::string() : answers_[std::min(index, answers_.size() - 1)];
        const std::string reply = std::string(1, ACK) + Framed(header, answer);
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

void ScriptedConverter::Serve() {
    while (!stop_) {
        if (!ReadableSoon(listener_)) continue;
        const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        std::string pending;
        while (!stop_) {
            if (!ReadableSoon(peer)) continue;
            char buffer[2048];
            const ssize_t got = recv(peer, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            AnswerPackets(peer, pending);
        }
        close(peer);
    }
}
