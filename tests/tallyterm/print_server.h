// A scripted print server on a loopback port, for the console's network-client mode: every
// request received gets the next script entry, a list of messages sent one by one with a pause
// between them so that each reaches the client as one receive. An empty entry closes the
// connection instead. Requests are recorded.
#ifndef TESTS_TALLYTERM_PRINT_SERVER_H
#define TESTS_TALLYTERM_PRINT_SERVER_H

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedPrintServer {
  public:
    explicit ScriptedPrintServer(std::vector<std::vector<std::string>> script);
    ~ScriptedPrintServer();
    ScriptedPrintServer(const ScriptedPrintServer&) = delete;
    ScriptedPrintServer& operator=(const ScriptedPrintServer&) = delete;

    int Port() const { return port_; }
    std::vector<std::string> Requests() const;

  private:
    void Serve();

    std::vector<std::vector<std::string>> script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

#endif
