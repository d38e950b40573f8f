// A loopback relay between a client and a TCP peer that keeps every byte the client sends, so
// that a test sees exactly what reached the printer behind it.
#ifndef TESTS_SEQUENCES_RECORDING_RELAY_H
#define TESTS_SEQUENCES_RECORDING_RELAY_H

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class RecordingRelay {
  public:
    // Listens on a free loopback port; the first client is joined to 127.0.0.1:`target_port`.
    explicit RecordingRelay(int target_port);
    ~RecordingRelay();
    RecordingRelay(const RecordingRelay&) = delete;
    RecordingRelay& operator=(const RecordingRelay&) = delete;

    int port() const { return port_; }
    // Every byte the client has sent so far, in order.
    std::string FromClient() const;

  private:
    void Run();

    int target_port_;
    int listener_ = -1;
    int port_ = -1;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::string from_client_;
    std::thread thread_;
};

#endif
