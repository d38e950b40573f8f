// The serial transport over pseudo-terminals that the test holds: opening and its failures,
// the line settings as the other end sees them, the byte time-out and baud rate changes.
#include <dirent.h>
#include <gtest/gtest.h>

#include "line_speed_probe.h"
#include "serial.h"
#include "serial_test_support.h"

namespace {

using serial_test::Clock;
using serial_test::LibraryLog;
using serial_test::MillisecondsSince;
using serial_test::PtyPair;
using serial_test::TempDir;

constexpr int kPort = 4;  // COM4, record 3
constexpr int kHandle = kPort - 1;

int OpenDescriptors() {
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    while (readdir(folder) != nullptr) ++count;
    closedir(folder);
    return count;
}

class SerialTransportTest : public ::testing::Test {
  protected:
    void SetUp() override { SetComDevice(kPort, pty_.slave_name().c_str()); }
    void TearDown() override {
        CloseComFiscal(kHandle);
        SetComDevice(kPort, nullptr);
    }
    TempDir dir_;
    LibraryLog log_{dir_};
    PtyPair pty_;
};

TEST_F(SerialTransportTest, OpenFailuresGiveTheirCodeALogLineAndKeepNoDescriptor) {
    const std::string regular_file = dir_ / "not-a-terminal";
    std::ofstream(regular_file) << "x";
    const int holder = open(pty_.slave_name().c_str(), O_RDWR | O_NOCTTY);
    struct Case {
        const char* what;
        int port;
        std::string device;
        int result;
        const char* log_line;
        unsigned last_error;
    };
    const Case cases[] = {
        {"COM 0", 0, "", -1, "Port erróneo -1", 0},
        {"COM 1025", 1025, "", -1, "Port erróneo 1024", 0},
        {"missing device", 9, dir_ / "no-such-tty", -1, "Error 2 abriendo puerto.", 2},
        {"held by another program", 10, pty_.slave_name(), -5, "Error 5 abriendo puerto.", 5},
        {"not a terminal", 11, regular_file, -1, "Error obteniendo parámetros", 0},
    };
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    for (const Case& c : cases) {
        if (!c.device.empty()) SetComDevice(c.port, c.device.c_str());
        const int before = OpenDescriptors();
        EXPECT_EQ(OpenComFiscal(c.port, 0), c.result) << c.what;
        EXPECT_TRUE(log_.Contains(c.log_line)) << c.what;
        EXPECT_EQ(OpenDescriptors(), before) << c.what << ": descriptor leaked";
        if (c.port >= 1 && c.port <= 1024) {
            EXPECT_EQ(Puertos[c.port - 1].LastError, c.last_error) << c.what;
            EXPECT_EQ(CheckPort(c.port - 1), 0) << c.what;
            SetComDevice(c.port, nullptr);
        }
    }
    close(holder);
}

TEST_F(SerialTransportTest, SecondOpenOfAnOpenPortIsRefused) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    EXPECT_EQ(OpenComFiscal(kPort, 0), -5);
    EXPECT_TRUE(log_.Contains("Intento de abrir port inicializado. Retorno ERROR"));
    EXPECT_EQ(CheckPort(kHandle), 1) << "the first open stays usable";

    // Another program opening the device now meets the library's lock.
    const int other = open(pty_.slave_name().c_str(), O_RDWR | O_NOCTTY);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

TEST_F(SerialTransportTest, LineIsEightNoneOneRawWithoutFlowControl) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    const termios line = pty_.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(cfgetispeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), 0u);
    EXPECT_NE(line.c_iflag & INPCK, 0u) << "parity checking stays on";
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    EXPECT_EQ(Puertos[kHandle].BaudRate, 9600);
    EXPECT_EQ(Puertos[kHandle].ReadTimeout, ~0u) << "nothing programmed before the first read";
}

TEST_F(SerialTransportTest, EveryByteValuePassesUnchangedBothWays) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    const std::string samples[] = {
        std::string("\0\0", 2),  // NUL bytes are kept
        "\r\n\n\r",              // no line-end mapping
        "\x11\x13",              // XON and XOFF are data
        "\x03\x1a\x1c\x7f",      // no signals, end-of-file or erase characters
        "\x80\xa5\xf4\xff",      // the high half, as code page 850 text uses it
    };
    for (const std::string& sample : samples) {
        pty_.Write(sample);
        std::string received;
        char byte;
        while (received.size() < sample.size() && comGetByteTimed(kHandle, &byte) == 0) {
            received.push_back(byte);
        }
        EXPECT_EQ(received, sample);
        EXPECT_EQ(comBufferEmpty(kHandle), 1);
    }
    ASSERT_EQ(comSendCommand(kHandle, "\r\n\x11\x13\x03\xff"), 0);
    EXPECT_EQ(pty_.Read(1000), "\r\n\x11\x13\x03\xff");
    ASSERT_EQ(comSendByte(kHandle, '\x06'), 0);
    EXPECT_EQ(pty_.Read(1000), "\x06");
    EXPECT_EQ(comSendByte(kHandle, '\0'), 0) << "a zero byte sends nothing and succeeds";
    EXPECT_EQ(pty_.Read(100), "");
}

TEST_F(SerialTransportTest, ByteReadWaitsTwoSecondsAtMost) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    char byte = 0;
    auto start = Clock::now();
    EXPECT_EQ(comGetByteTimed(kHandle, &byte), -1);
    const long long silent = MillisecondsSince(start);
    EXPECT_GE(silent, 1950);
    EXPECT_LT(silent, 3000);
    EXPECT_EQ(Puertos[kHandle].ReadTimeout, 2000u);

    start = Clock::now();
    std::thread late_byte([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        pty_.Write("Z");
    });
    EXPECT_EQ(comGetByteTimed(kHandle, &byte), 0);
    late_byte.join();
    EXPECT_EQ(byte, 'Z');
    EXPECT_GE(MillisecondsSince(start), 1400);
    EXPECT_TRUE(comBufferEmpty(kHandle));
}

TEST_F(SerialTransportTest, BaudRateChanges) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    for (long rate : {1200L, 2400L, 4800L, 19200L, 38400L, 57600L, 115200L, 9600L}) {
        ASSERT_EQ(CambiarVelocidad(kHandle, rate), 0) << rate;
        EXPECT_EQ(Puertos[kHandle].BaudRate, rate);
        const termios line = pty_.LineSettings();
        const speed_t seen = cfgetospeed(&line);
        EXPECT_EQ(seen, rate == 1200     ? B1200
                        : rate == 2400   ? B2400
                        : rate == 4800   ? B4800
                        : rate == 19200  ? B19200
                        : rate == 38400  ? B38400
                        : rate == 57600  ? B57600
                        : rate == 115200 ? B115200
                                         : B9600);
    }
    CloseComFiscal(kHandle);
    EXPECT_EQ(CambiarVelocidad(kHandle, 9600), -1) << "a closed port is not touched";
    EXPECT_TRUE(log_.Contains("Error: Handler 3 no inicializado"));
}

// Rates outside the fixed table of the system (rates that Windows callers use) are set as
// they are; a rate no line can run at is refused, and the port stays open at its old rate.
TEST_F(SerialTransportTest, OddRatesAreSetAndARefusedRateKeepsThePortOpen) {
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    const int fd = Puertos[kHandle].ComHandle;
    for (long rate : {14400L, 56000L, 128000L, 256000L, 12345L, 19200L}) {
        ASSERT_EQ(CambiarVelocidad(kHandle, rate), 0) << rate;
        EXPECT_EQ(Puertos[kHandle].BaudRate, rate);
        EXPECT_EQ(SpeedSeenOnTheLine(fd), static_cast<unsigned>(rate));
    }
    ASSERT_EQ(CambiarVelocidad(kHandle, 14400), 0);
    for (long refused : {0L, -9600L, 5000000000L}) {
        EXPECT_EQ(CambiarVelocidad(kHandle, refused), -1) << refused;
        EXPECT_EQ(CheckPort(kHandle), 1) << "the port was closed after " << refused;
        EXPECT_EQ(Puertos[kHandle].ComHandle, fd);
        EXPECT_EQ(Puertos[kHandle].BaudRate, 14400);
        EXPECT_EQ(SpeedSeenOnTheLine(fd), 14400u);
    }
    EXPECT_TRUE(log_.Contains("SetCommState: Error escribiendo parámetros"));
    // The port still carries bytes.
    EXPECT_EQ(comSendCommand(kHandle, "ok"), 0);
    EXPECT_EQ(pty_.Read(2000), "ok");
}

TEST_F(SerialTransportTest, OperationsOnAClosedPortFailAndSay) {
    char byte;
    struct Case {
        const char* what;
        int result;
        const char* log_line;
    };
    const Case cases[] = {
        {"send", comSendCommand(kHandle, "x"),
         "comSendCommand: Handler 3 no inicializado, "
         "Win32LastError 0"},
        {"byte", comSendByte(kHandle, 'x'), "comSendByte: Handler (3) invalido"},
        {"read", comGetByteTimed(kHandle, &byte), "Handler (3) invalido"},
        {"rate", SetBaudRate(kHandle, 9600), "Error: Handler 3 no inicializado"},
        {"out of range", comSendCommand(1024, "x"), "comSendCommand: Handler 1024 no inicializado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, -1) << c.what;
        EXPECT_TRUE(log_.Contains(c.log_line)) << c.what;
    }
    EXPECT_EQ(comBufferEmpty(kHandle), 1);
    comClose(kHandle);
    EXPECT_TRUE(log_.Contains("Intento de cerrar puerto no abierto (Handler 3)"));
    EXPECT_EQ(ResetPort(-1), -1);
    EXPECT_TRUE(log_.Contains("ResetPort Handler (-1) invalido"));
    EXPECT_FALSE(log_.Contains("ResetPort COM4")) << "LastError 0: no reopen attempt";
}

TEST_F(SerialTransportTest, DeviceThatVanishesDuringAReadEndsItAndIsClosed) {
    auto far_end = std::make_unique<PtyPair>();
    SetComDevice(kPort, far_end->slave_name().c_str());
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    const int before = OpenDescriptors();
    std::thread unplug([&far_end] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        far_end.reset();
    });
    const auto start = Clock::now();
    char byte;
    EXPECT_EQ(comGetByteTimed(kHandle, &byte), -1);
    EXPECT_LT(MillisecondsSince(start), 1500) << "the hang-up ends the read, not the time-out";
    unplug.join();
    EXPECT_TRUE(log_.Contains("Error read: no I/O Pending") ||
                log_.Contains("Error read: Overlapped"));
    EXPECT_TRUE(log_.Contains("ResetPort COM4"));
    EXPECT_EQ(CheckPort(kHandle), 0);
    EXPECT_EQ(Puertos[kHandle].LastError, 2u);
    EXPECT_EQ(OpenDescriptors(), before - 3) << "the far end's two and the library's one";
}

TEST_F(SerialTransportTest, DeviceComesBackAfterAWriteErrorAtTheRateItHad) {
    TempDir links;
    const std::string stable = links / "adapter";
    auto first = std::make_unique<PtyPair>();
    ASSERT_EQ(symlink(first->slave_name().c_str(), stable.c_str()), 0);
    SetComDevice(kPort, stable.c_str());
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    ASSERT_EQ(CambiarVelocidad(kHandle, 38400), 0);

    // Unplugged: the device node goes away and the open descriptor hangs up.
    unlink(stable.c_str());
    first.reset();
    const int before = OpenDescriptors();
    EXPECT_EQ(comSendCommand(kHandle, "lost"), -1);
    EXPECT_TRUE(log_.Contains("ResetPort COM4"));
    EXPECT_TRUE(log_.Contains("Error 2 abriendo puerto."));
    EXPECT_EQ(CheckPort(kHandle), 0);
    EXPECT_EQ(OpenDescriptors(), before - 1) << "the hung-up descriptor is closed";
    EXPECT_EQ(comSendCommand(kHandle, "still lost"), -1);

    // Plugged in again under the same name: the next send reopens, the one after goes out.
    PtyPair second;
    ASSERT_EQ(symlink(second.slave_name().c_str(), stable.c_str()), 0);
    EXPECT_EQ(comSendCommand(kHandle, "reopens"), -1);
    EXPECT_EQ(CheckPort(kHandle), 1);
    EXPECT_EQ(Puertos[kHandle].BaudRate, 38400);
    const termios line = second.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B38400);
    EXPECT_EQ(comSendCommand(kHandle, "back"), 0);
    EXPECT_EQ(second.Read(1000), "back");
}

}  // namespace
