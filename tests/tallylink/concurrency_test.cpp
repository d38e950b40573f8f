// The record lock: exchanges on one record wait for each other, exchanges on different records
// overlap, and a thread never waits for a lock it holds itself.
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "link_fixture.h"
#include "tcp_server.h"

namespace {

const std::string kAck = "\x06";

std::string StatusAnswer(unsigned char number) {
    return Frame(number,
                 "*\x1c"
                 "0080\x1c"
                 "0600");
}

// A one-shot signal between threads.
class Latch {
  public:
    void Open() {
        std::lock_guard<std::mutex> guard(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    bool WaitFor(long ms) {
        std::unique_lock<std::mutex> guard(mutex_);
        return cv_.wait_for(guard, std::chrono::milliseconds(ms), [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

using ConcurrencyTest = LinkTest;

// Two records: each peer holds its answer until the other peer has received its command, so
// the exchanges can only finish if they run at the same time.
TEST_F(ConcurrencyTest, TwoRecordsRunInParallel) {
    FakePeer peer_a, peer_b;
    Latch got_a, got_b;
    auto script = [](Latch& mine, Latch& other) {
        return [&mine, &other](PeerConnection& c) {
            c.ReadPacket();
            c.Send(kAck);
            mine.Open();
            EXPECT_TRUE(other.WaitFor(5000)) << "the other exchange never started";
            c.Send(StatusAnswer(0x22));
            c.Read(1);
        };
    };
    peer_a.Run(script(got_a, got_b));
    peer_b.Run(script(got_b, got_a));
    int a = Open(peer_a.port()), b = Open(peer_b.port());
    int result_a = 1, result_b = 1;
    std::thread ta([&] { result_a = MandaPaqueteFiscal(a, "*"); });
    std::thread tb([&] { result_b = MandaPaqueteFiscal(b, "*"); });
    ta.join();
    tb.join();
    EXPECT_EQ(result_a, 0);
    EXPECT_EQ(result_b, 0);
    EXPECT_EQ(Answer(a), Answer(b));
}

// Two threads on one record: the second waits for the first, and both get their own answer.
TEST_F(ConcurrencyTest, TwoThreadsOnOneRecordTakeTurns) {
    SimConfig config;
    config.answer_delay_ms = 2;
    TcpServer server(config);
    int port = server.Listen("127.0.0.1", 0);
    server.Start();
    int h = Open(port);
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (int i = 0; i < 40; ++i) {
            if (MandaPaqueteFiscal(h, "*") != 0) ++failures;
            char answer[64];
            if (UltimaRespuesta(h, answer, sizeof answer) != 0) ++failures;
        }
    };
    std::thread t1(worker), t2(worker);
    t1.join();
    t2.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Log().find("Err Nro Paq"), std::string::npos);
    server.Stop();
}

// Without busy waiting a second caller is refused at once while an exchange runs; a caller
// that waits runs the idle handler between its slices.
TEST_F(ConcurrencyTest, BusyRecordRefusesOrWaits) {
    static Latch idle_ran;
    static std::thread::id waiter;
    waiter = std::this_thread::get_id();
    FakePeer peer;
    Latch in_exchange;
    peer.Run([&](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck);
        in_exchange.Open();
        EXPECT_TRUE(idle_ran.WaitFor(5000));
        c.Send(StatusAnswer(0x22));
        c.Read(1);
        std::string next = c.ReadPacket();
        c.Send(kAck + StatusAnswer(0x24));
        c.Read(1);
    });
    int h = Open(peer.port());
    std::thread first([&] { EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0); });
    ASSERT_TRUE(in_exchange.WaitFor(5000));
    BusyWaitingMode(0);
    char buffer[32];
    unsigned short fiscal, printer;
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -3);
    EXPECT_EQ(UltimaRespuesta(h, buffer, sizeof buffer), -3);
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), -3);
    BusyWaitingMode(1);
    // Only the waiting caller counts; the first exchange's own TCP wait calls the handler too.
    SetIdleHandler([](int) {
        if (std::this_thread::get_id() == waiter) idle_ran.Open();
    });
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);  // waits, the idle handler lets the first finish
    first.join();
    EXPECT_NE(Log().find("Intento de mandar un paquete mientras se está procesando"),
              std::string::npos);
}

// A keep-alive handler that calls back into the library on the same record is refused at once
// instead of waiting for itself.
TEST_F(ConcurrencyTest, ReentrantCallsFromTheKeepAliveHandlerAreRefused) {
    static int nested[3];
    static int handle;
    SetKeepAliveHandler([](int, int h) {
        char buffer[8];
        unsigned short f, p;
        nested[0] = MandaPaqueteFiscal(h, "*");
        nested[1] = UltimaRespuesta(h, buffer, sizeof buffer);
        nested[2] = UltimoStatus(h, &f, &p);
    });
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck + "\x12" + StatusAnswer(0x22));
        c.Read(1);
    });
    handle = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(handle, "*"), 0);
    EXPECT_EQ(nested[0], -3);
    EXPECT_EQ(nested[1], -3);
    EXPECT_EQ(nested[2], -3);
}

// Abort from another thread ends an exchange that waits on a silent printer, even with a
// link whose time-out is unlimited: busy waits look at the abort flag between their slices.
TEST_F(ConcurrencyTest, AbortFromAnotherThreadEndsTheExchange) {
    FakePeer peer;
    Latch acked, finished;
    peer.Run([&](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck);
        acked.Open();
        EXPECT_TRUE(finished.WaitFor(10000));
    });
    int h = Open(peer.port(), 0);
    std::thread aborter([&] {
        acked.WaitFor(5000);
        Abort(h);
    });
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -10);
    finished.Open();
    aborter.join();
    EXPECT_NE(Log().find("Llega un pedido de abortar"), std::string::npos);
}

// While a TCP wait runs in slices the idle handler is called on the waiting thread; an
// exchange it starts on the same record is refused at once.
TEST_F(ConcurrencyTest, IdleHandlerRunsDuringTcpWaitsAndCannotReenter) {
    static int calls, nested;
    calls = 0;
    nested = 1;
    SetIdleHandler([](int h) {
        if (++calls == 1) nested = MandaPaqueteFiscal(h, "*");
    });
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck);
        c.Quiet(450);
        c.Send(StatusAnswer(0x22));
        c.Read(1);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(nested, -3);
}

}  // namespace
