// tallysim's TCP role: as an Ethernet-to-serial converter in front of a printer (the packet
// protocol), or as the print server of the console's network-client mode. Every accepted
// connection gets a thread of its own, so many clients are served at once; all of them reach
// the same printer (with a model profile; the generic stand-in keeps one per connection).
// Finished connections are reaped as new ones arrive, so the server runs without limit. A flood
// cannot take it down: connections beyond a cap are closed at once, idle ones are closed after
// a time-out, and a shortage of descriptors, memory or threads costs only the connection that
// met it.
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

struct ServerLimits {
    // Connections served at once; a further one is accepted and closed at once, so that its
    // client learns so instead of waiting in the queue.
    int max_connections = 256;
    // A connection that brings no byte for this long while the printer owes it nothing is
    // closed; 0: never.
    long idle_timeout_ms = 30L * 60 * 1000;
};

class TcpServer {
  public:
    explicit TcpServer(const SimConfig& config, TcpProtocol protocol = TcpProtocol::kPackets);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Before Listen.
    void SetLimits(const ServerLimits& limits) { limits_ = limits; }
    // Listens on `address` (dotted text) and `port` (0 = any free port); the port, or -1.
    int Listen(const std::string& address, unsigned short port);
    // Serves connections until Stop is called or `keep_going` (checked every 200 ms) says no;
    // then ends every connection (within a fraction of a second, even one whose client never
    // reads) and returns "". When the listening socket fails instead, it ends the connections
    // the same way and returns why. Troubles that the server survives (connections refused
    // over the cap, a shortage of descriptors or threads) are told on standard error.
    std::string Run(const std::function<bool()>& keep_going = {});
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
    // Takes one accepted connection: serves it on a thread of its own, or closes it when the
    // cap is reached or no thread can be started.
    void Take(int sock, unsigned index);
    // Waits about one poll slice, or less when stopped.
    void Pause() const;

    const SimConfig& config_;
    const TcpProtocol protocol_;
    ServerLimits limits_;
    bool refusing_ = false;  // connections over the cap are being refused (told once per run)
    bool short_ = false;     // accepts fail for want of descriptors or memory (told once)
    std::unique_ptr<FiscalPrinter> printer_;  // shared by the connections when there is a model
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread runner_;
    std::list<Connection> connections_;  // touched by the thread in Run only
    std::atomic<std::size_t> kept_{0};
};

#endif
