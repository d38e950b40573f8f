// tallysim's TCP role: as an Ethernet-to-serial converter in front of a printer (the packet
// protocol), or as the print server of the console's network-client mode. Every accepted
// connection gets a thread of its own, so many clients are served at once; all of them reach
// the same printer (with a model profile; the generic stand-in keeps one per connection).
// Finished connections are reaped as new ones arrive, so the server runs without limit.
#ifndef TALLYSIM_TCP_SERVER_H
#define TALLYSIM_TCP_SERVER_H

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>

#include "fiscal_printer.h"
#include "sim_config.h"

enum class TcpProtocol { kPackets, kPrintServer };

class TcpServer {
  public:
    explicit TcpServer(const SimConfig& config, TcpProtocol protocol = TcpProtocol::kPackets);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens on `address` (dotted text) and `port` (0 = any free port); the port, or -1.
    int Listen(const std::string& address, unsigned short port);
    // Serves connections until Stop is called or `keep_going` (checked every 200 ms) says no;
    // then ends every connection (within a fraction of a second, even one whose client never
    // reads) and returns.
    void Run(const std::function<bool()>& keep_going = {});
    // Runs the server on a thread of its own (tests).
    void Start();
    void Stop();

    // Connection threads still kept (running, or finished and not yet reaped).
    std::size_t ConnectionThreads() const { return kept_.load(); }

  private:
    struct Connection {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void Serve(int sock, unsigned index);
    void ServePackets(int sock, unsigned index);
    void Reap(bool all);

    const SimConfig& config_;
    const TcpProtocol protocol_;
    std::unique_ptr<FiscalPrinter> printer_;  // shared by the connections when there is a model
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread runner_;
    std::list<Connection> connections_;  // touched by the thread in Run only
    std::atomic<std::size_t> kept_{0};
};

#endif
