// tallysim's TCP role, as an Ethernet-to-serial converter in front of a printer: every accepted
// connection gets its own printer engine and thread, so many clients are served at once.
#ifndef TALLYSIM_TCP_SERVER_H
#define TALLYSIM_TCP_SERVER_H

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim_config.h"

class TcpServer {
  public:
    explicit TcpServer(const SimConfig& config) : config_(config) {}
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens on `address` (dotted text) and `port` (0 = any free port); the port, or -1.
    int Listen(const std::string& address, unsigned short port);
    // Serves connections until Stop is called or `keep_going` (checked every 200 ms) says no.
    void Run(const std::function<bool()>& keep_going = {});
    // Runs the server on a thread of its own (tests).
    void Start();
    void Stop();

  private:
    void Serve(int sock, unsigned index);

    const SimConfig& config_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread runner_;
    std::mutex connections_lock_;
    std::vector<std::thread> connections_;
};

#endif
