// A name server of the test's own: a UDP socket on port 53 of an address inside a namespace
// the test made, answering reverse queries (PTR of d.c.b.a.in-addr.arpa) on a thread of the
// test as a policy says: a name, no such name, a refusal, garbage, or nothing at all, at
// once or after a delay.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace hsweep::net::testing {

struct TNameAnswer {
    enum Kind { Name, NoSuchName, Refused, Garbage, Silent } kind = NoSuchName;
    std::string name;  // for Name
    int delayMs = 0;   // how long after the query the answer goes out
};

class TestNameServer {
  public:
    using Policy = std::function<TNameAnswer(uint32_t address)>;

    // Binds address:53 (UDP) inside netns and starts answering; ok() tells whether it could.
    TestNameServer(const std::string& netns, uint32_t address, Policy policy);
    ~TestNameServer();
    TestNameServer(const TestNameServer&) = delete;
    TestNameServer& operator=(const TestNameServer&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Reverse queries received so far.
    int Queries() const { return queries_; }

  private:
    void Serve();

    Policy policy_;
    int fd_ = -1;
    std::atomic<int> queries_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace hsweep::net::testing
