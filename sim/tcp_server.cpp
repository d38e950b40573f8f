#include "tcp_server.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "accept_failure.h"
#include "idle_clock.h"
#include "print_server.h"
#include "printer_engine.h"
#include "socket.h"
#include "socket_writer.h"

namespace {

constexpr long kPollSliceMs = 200;

class SocketSink : public ByteSink {
  public:
    SocketSink(int sock, const std::atomic<bool>& stop) : sock_(sock), stop_(stop) {}
    void Send(std::string_view bytes) override {
        if (!dropped_ && !WriteUnlessStopped(sock_, bytes, stop_)) dropped_ = true;
    }
    void Drop() override {
        SockShutdown(sock_);
        dropped_ = true;
    }
    bool dropped() const { return dropped_; }

  private:
    int sock_;
    const std::atomic<bool>& stop_;
    bool dropped_ = false;
};

}  // namespace

TcpServer::TcpServer(const SimConfig& config, TcpProtocol protocol)
    : config_(config), protocol_(protocol) {
    // The print server always speaks for one printer; the converter's links share one when it
    // is a given model.
    if (config.profile != nullptr || protocol == TcpProtocol::kPrintServer)
        printer_ = std::make_unique<FiscalPrinter>(config);
}

TcpServer::~TcpServer() {
    Stop();
    if (listener_ >= 0) SockClose(listener_);
}

int TcpServer::Listen(const std::string& address, unsigned short port) {
    unsigned long ip = 0;
    if (SockResolve(address.c_str(), &ip) != 0) return -1;
    listener_ = SockListen(ip, port, 128);
    return listener_ < 0 ? -1 : SockLocalPort(listener_);
}

std::string TcpServer::Run(const std::function<bool()>& keep_going) {
    unsigned index = 0;
    std::string failure;
    while (!stop_.load() && (!keep_going || keep_going())) {
        Reap(false);
        int sock = SockAccept(listener_, kPollSliceMs);
        if (sock == -101) continue;
        if (stop_.load()) {
            if (sock >= 0) SockClose(sock);
            break;
        }
        if (sock >= 0) {
            if (short_) std::fprintf(stderr, "tallysim: accepting connections again\n");
            short_ = false;
            Take(sock, index++);
            continue;
        }
        const int error = GetError();
        const AcceptFailure kind = ClassifyAcceptFailure(error);
        if (kind == AcceptFailure::kFatal) {
            failure = "cannot accept connections: " + AcceptFailureText(error);
            break;
        }
        if (kind == AcceptFailure::kShortage) {
            // The connection waits in the queue meanwhile; accepting again at once would spin.
            if (!short_) {
                std::fprintf(stderr,
                             "tallysim: cannot accept a connection (%s); waiting for "
                             "connections to end\n",
                             AcceptFailureText(error).c_str());
            }
            short_ = true;
            Pause();
        }
    }
    stop_.store(true);
    Reap(true);
    return failure;
}

void TcpServer::Take(int sock, unsigned index) {
    if (static_cast<int>(connections_.size()) >= limits_.max_connections) {
        Reap(false);
    }
    if (static_cast<int>(connections_.size()) >= limits_.max_connections) {
        if (!refusing_) {
            std::fprintf(stderr,
                         "tallysim: %d connections are open, the most it serves at once; "
                         "further ones are closed until one ends\n",
                         limits_.max_connections);
        }
        refusing_ = true;
        SockShutdown(sock);
        SockClose(sock);
        return;
    }
    refusing_ = false;
    Connection& connection = connections_.emplace_back();
    try {
        connection.thread = std::thread([this, &connection, sock, index] {
            Serve(sock, index);
            connection.finished.store(true);
        });
    } catch (const std::system_error& error) {
        connections_.pop_back();
        std::fprintf(stderr, "tallysim: cannot start a thread for a connection (%s); closed it\n",
                     error.what());
        SockShutdown(sock);
        SockClose(sock);
    }
    kept_.store(connections_.size());
}

void TcpServer::Pause() const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPollSliceMs);
    while (!stop_.load() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TcpServer::Reap(bool all) {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (all || it->finished.load()) {
            it->thread.join();
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
    kept_.store(connections_.size());
}

void TcpServer::Start() {
    runner_ = std::thread([this] { Run(); });
}

void TcpServer::Stop() {
    stop_.store(true);
    if (listener_ >= 0) SockShutdown(listener_);  // wakes the accept wait at once
    if (runner_.joinable()) runner_.join();
}

void TcpServer::Serve(int sock, unsigned index) {
    if (protocol_ == TcpProtocol::kPrintServer) {
        ServePrintServerConnection(sock, *printer_, config_, limits_.idle_timeout_ms, stop_);
    } else {
        ServePackets(sock, index);
    }
    SockClose(sock);
}

void TcpServer::ServePackets(int sock, unsigned index) {
    PrinterEngine engine(config_, index, printer_.get());
    SocketSink sink(sock, stop_);
    IdleClock idle(limits_.idle_timeout_ms);
    char buffer[2048];
    SockReceiveLimit limit;
    while (!stop_.load() && !sink.dropped()) {
        engine.Flush(PrinterEngine::Clock::now(), sink);
        if (sink.dropped()) break;
        long wait = engine.MillisecondsUntilDue(PrinterEngine::Clock::now());
        if (wait == 0) continue;
        // While an answer is owed the client waits for it: that is no idleness.
        if (wait > 0) idle.Touch();
        if (idle.Expired()) break;
        if (wait < 0 || wait > kPollSliceMs) wait = kPollSliceMs;
        int n = 0;
        if (wait < kPollSliceMs) {
            // Something is due at a given moment (an answer delay, a keep-alive byte): the
            // readiness wait keeps that moment to the millisecond, where the socket's own
            // receive time-out counts in the kernel's coarser ticks.
            const int ready = DoTimeout(sock, wait, kSockWaitRead);
            if (ready == -101) continue;
            if (ready < 0) break;
            n = SockRead(sock, buffer, sizeof buffer);
        } else {
            // Nothing due: the wait for the next bytes and their receive are one call.
            n = SockReadWithin(sock, buffer, sizeof buffer, wait, &limit);
            if (n == -101) continue;
        }
        if (n <= 0) break;
        idle.Touch();
        engine.Feed(buffer, static_cast<std::size_t>(n), PrinterEngine::Clock::now());
    }
}
