#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "recording_relay.h"

namespace {

constexpr int kPollMs = 100;  // how often the relay looks at its stop flag

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Moves what is waiting on `from` to `to`; false when `from` ended or failed.
bool Pump(int from, int to, std::string* record, std::mutex& lock) {
    char buffer[4096];
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n <= 0) return false;
    if (record) {
        std::lock_guard<std::mutex> guard(lock);
        record->append(buffer, static_cast<size_t>(n));
    }
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
        if (w <= 0) return false;
        done += w;
    }
    return true;
}

}  // namespace

RecordingRelay::RecordingRelay(int target_port) : target_port_(target_port) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 1) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&RecordingRelay::Run, this);
}

RecordingRelay::~RecordingRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::string RecordingRelay::FromClient() const {
    std::lock_guard<std::mutex> guard(lock_);
    return from_client_;
}

void RecordingRelay::Run() {
    int client = -1;
    while (!stop_ && client < 0) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) > 0)
            client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    }
    if (client < 0) return;
    const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in target = Loopback(target_port_);
    if (peer < 0 || connect(peer, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        close(client);
        if (peer >= 0) close(peer);
        return;
    }
    while (!stop_) {
        pollfd ends[2] = {{client, POLLIN, 0}, {peer, POLLIN, 0}};
        if (poll(ends, 2, kPollMs) <= 0) continue;
        if ((ends[0].revents & (POLLIN | POLLHUP | POLLERR)) &&
            !Pump(client, peer, &from_client_, lock_)) {
            break;
        }
        if ((ends[1].revents & (POLLIN | POLLHUP | POLLERR)) &&
            !Pump(peer, client, nullptr, lock_)) {
            break;
        }
    }
    close(client);
    close(peer);
}
