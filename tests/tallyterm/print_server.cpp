#include "print_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "loopback_listener.h"

ScriptedPrintServer::ScriptedPrintServer(std::vector<std::vector<std::string>> script)
    : script_(std::move(script)) {
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedPrintServer::~ScriptedPrintServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::vector<std::string> ScriptedPrintServer::Requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return requests_;
}

void ScriptedPrintServer::Serve() {
    std::size_t next = 0;
    while (!stop_) {
        if (!ReadableSoon(listener_)) continue;
        const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        bool open = true;
        while (open && !stop_) {
            if (!ReadableSoon(peer)) continue;
            char buffer[2048];
            const ssize_t got = recv(peer, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            {
                std::lock_guard<std::mutex> guard(lock_);
                requests_.emplace_back(buffer, static_cast<std::size_t>(got));
            }
            if (next >= script_.size() || script_[next].empty()) {
                ++next;
                open = false;
                break;
            }
            for (const std::string& message : script_[next]) {
                // A client that hung up ends the entry: a long one must not hold the server.
                if (stop_ || send(peer, message.data(), message.size(), MSG_NOSIGNAL) < 0) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
            ++next;
        }
        close(peer);
    }
}
