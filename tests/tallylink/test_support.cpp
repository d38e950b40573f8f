#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "socket.h"

std::string Frame(unsigned char number, const std::string& data, bool with_esc, bool upper) {
    std::string packet;
    packet += '\x02';
    packet += static_cast<char>(number);
    if (with_esc) packet += '\x1b';
    packet += data;
    packet += '\x03';
    unsigned sum = 0;
    for (unsigned char c : packet) sum += c;
    char digits[8];
    std::snprintf(digits, sizeof digits, upper ? "%04X" : "%04x", sum & 0xFFFF);
    return packet + digits;
}

std::string PeerConnection::Read(std::size_t count, long timeout_ms) {
    std::string out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out.size() < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0 || DoTimeout(sock_, left, kSockWaitRead) != 0) break;
        char buffer[1];
        if (SockRead(sock_, buffer, 1) != 1) break;
        out += buffer[0];
    }
    return out;
}

std::string PeerConnection::ReadPacket(long timeout_ms) {
    std::string packet;
    for (;;) {
        std::string byte = Read(1, timeout_ms);
        if (byte.empty()) return "";
        if (packet.empty() && byte[0] != '\x02') continue;
        packet += byte;
        if (byte[0] == '\x03') break;
    }
    std::string digits = Read(4, timeout_ms);
    return digits.size() == 4 ? packet + digits : "";
}

void PeerConnection::Send(const std::string& bytes) {
    SockWriteAll(sock_, bytes.data(), static_cast<int>(bytes.size()));
}

bool PeerConnection::Quiet(long timeout_ms) {
    return DoTimeout(sock_, timeout_ms, kSockWaitRead) == -101;
}

void PeerConnection::Close() {
    if (sock_ >= 0) SockClose(sock_);
    sock_ = -1;
}

FakePeer::FakePeer() {
    listener_ = SockListen(0x7F000001, 0, 4);
    port_ = SockLocalPort(listener_);
}

FakePeer::~FakePeer() {
    Join();
    if (listener_ >= 0) SockClose(listener_);
}

void FakePeer::Run(std::function<void(PeerConnection&)> script) {
    thread_ = std::thread([this, script = std::move(script)] {
        int sock = SockAccept(listener_, 5000);
        if (sock < 0) {
            ADD_FAILURE() << "the library never connected";
            return;
        }
        PeerConnection connection(sock);
        script(connection);
        connection.Close();
    });
}

void FakePeer::Join() {
    if (thread_.joinable()) thread_.join();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string BuildProgram(const std::string& name) {
    return std::string(TALLY_BUILD_DIR) + "/bin/" + name;
}

void SleepMs(long ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int WaitForPortFile(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        std::string text = ReadFile(path);
        if (!text.empty() && text.back() == '\n') return std::stoi(text);
        SleepMs(10);
    }
    return -1;
}
