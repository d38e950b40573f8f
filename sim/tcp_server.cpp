#include "tcp_server.h"

#include "printer_engine.h"
#include "socket.h"

namespace {

constexpr long kPollSliceMs = 200;

class SocketSink : public ByteSink {
  public:
    explicit SocketSink(int sock) : sock_(sock) {}
    void Send(std::string_view bytes) override {
        if (!dropped_ && SockWriteAll(sock_, bytes.data(), static_cast<int>(bytes.size())) != 0)
            dropped_ = true;
    }
    void Drop() override {
        SockShutdown(sock_);
        dropped_ = true;
    }
    bool dropped() const { return dropped_; }

  private:
    int sock_;
    bool dropped_ = false;
};

}  // namespace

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

void TcpServer::Run(const std::function<bool()>& keep_going) {
    unsigned index = 0;
    while (!stop_.load() && (!keep_going || keep_going())) {
        int sock = SockAccept(listener_, kPollSliceMs);
        if (sock == -101) continue;
        if (sock < 0 || stop_.load()) {
            if (sock >= 0) SockClose(sock);
            break;
        }
        std::lock_guard<std::mutex> guard(connections_lock_);
        connections_.emplace_back(&TcpServer::Serve, this, sock, index++);
    }
    stop_.store(true);
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> guard(connections_lock_);
        finished.swap(connections_);
    }
    for (std::thread& t : finished) t.join();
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
    PrinterEngine engine(config_, index);
    SocketSink sink(sock);
    char buffer[2048];
    while (!stop_.load() && !sink.dropped()) {
        engine.Flush(PrinterEngine::Clock::now(), sink);
        if (sink.dropped()) break;
        long wait = engine.MillisecondsUntilDue(PrinterEngine::Clock::now());
        if (wait == 0) continue;
        if (wait < 0 || wait > kPollSliceMs) wait = kPollSliceMs;
        int ready = DoTimeout(sock, wait, kSockWaitRead);
        if (ready == -101) continue;
        if (ready < 0) break;
        int n = SockRead(sock, buffer, sizeof buffer);
        if (n <= 0) break;
        engine.Feed(buffer, static_cast<std::size_t>(n), PrinterEngine::Clock::now());
    }
    SockClose(sock);
}
