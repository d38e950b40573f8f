#include "print_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// Waits up to 100 ms for `fd` to become readable.
bool Readable(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    return poll(&pfd, 1, 100) == 1;
}

}  // namespace

ScriptedPrintServer::ScriptedPrintServer(std::vector<std::vector<std::string>> script)
    : script_(std::move(script)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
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
        if (!Readable(listener_)) continue;
        const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        bool open = true;
        while (open && !stop_) {
            if (!Readable(peer)) continue;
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
                send(peer, message.data(), message.size(), MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
            ++next;
        }
        close(peer);
    }
}
