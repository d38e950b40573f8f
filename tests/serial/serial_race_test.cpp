// A serial link used from two threads: a close or a speed change from another thread while an
// exchange runs waits for that exchange (a close ends it at once), so the exchange never reads
// a descriptor that is closed or already reused, and the line never changes under it.
#include <gtest/gtest.h>

#include <future>

#include "serial.h"
#include "serial_test_support.h"

namespace {

using serial_test::Clock;
using serial_test::LibraryLog;
using serial_test::MillisecondsSince;
using serial_test::TallySim;
using serial_test::TempDir;

constexpr int kPort = 14;
constexpr int kHandle = kPort - 1;

// Waits up to 5 s for the library to log `text` more than `seen` times.
bool WaitForLog(const LibraryLog& log, const std::string& text, size_t seen = 0) {
    for (int i = 0; i < 500; ++i) {
        if (log.Count(text) > seen) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class SerialRaceTest : public ::testing::Test {
  protected:
    void Start(std::vector<std::string> sim_options) {
        sim_ = std::make_unique<TallySim>(line_, 9600, std::move(sim_options));
        ASSERT_TRUE(sim_->ready());
        SetComDevice(kPort, line_.c_str());
        ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    }
    void TearDown() override {
        BusyWaitingMode(1);
        CloseComFiscal(kHandle);
        SetComDevice(kPort, nullptr);
    }
    TempDir dir_;
    std::string line_ = dir_ / "printer";
    LibraryLog log_{dir_};
    std::unique_ptr<TallySim> sim_;
};

// A printer that never answers; the close comes from another thread, with busy waiting on and
// off. The exchange ends with -10 well before its time-outs would end it, and the port is
// closed.
TEST_F(SerialRaceTest, CloseFromAnotherThreadEndsTheExchange) {
    Start({"--fault", "silence"});
    for (int busy : {1, 0}) {
        SCOPED_TRACE(busy ? "busy waiting" : "plain waits");
        if (!busy) {
            ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
        }
        BusyWaitingMode(busy);
        const size_t waits_before = log_.Count("Espero el ACK");
        auto exchange =
            std::async(std::launch::async, [] { return MandaPaqueteFiscal(kHandle, "*"); });
        ASSERT_TRUE(WaitForLog(log_, "Espero el ACK", waits_before));
        const auto start = Clock::now();
        CloseComFiscal(kHandle);
        EXPECT_EQ(exchange.get(), -10);
        // One byte wait at most (2000 ms) without busy waiting, one slice with it; the three
        // attempts of 2000 ms each that a silent printer costs are far off.
        EXPECT_LT(MillisecondsSince(start), 4000);
        EXPECT_EQ(CheckPort(kHandle), 0);
        EXPECT_EQ(Puertos[kHandle].ComHandle, TALLY_CLOSED_HANDLE);
    }
}

// A speed change asked for while an exchange waits for its answer happens after the exchange:
// the exchange gets its answer at the old rate, then the line runs at the new one.
TEST_F(SerialRaceTest, SpeedChangeWaitsForTheRunningExchange) {
    Start({"--delay", "600"});
    auto exchange = std::async(std::launch::async, [] { return MandaPaqueteFiscal(kHandle, "*"); });
    ASSERT_TRUE(WaitForLog(log_, "A esperar la respuesta"));
    EXPECT_EQ(CambiarVelocidad(kHandle, 14400), 0);
    EXPECT_EQ(exchange.get(), 0);
    EXPECT_EQ(Puertos[kHandle].BaudRate, 14400);
    EXPECT_EQ(CheckPort(kHandle), 1);
    EXPECT_EQ(CambiarVelocidad(kHandle, 9600), 0);
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
}

}  // namespace
