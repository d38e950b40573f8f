// The library over a pseudo-terminal to tallysim: the exchange, reopening, the printer search,
// InitFiscal and the recovery after the line hangs up and comes back.
#include <gtest/gtest.h>

#include "serial.h"
#include "serial_test_support.h"

namespace {

using serial_test::LibraryLog;
using serial_test::TallySim;
using serial_test::TempDir;

constexpr int kPort = 7;  // COM7, record 6
constexpr int kHandle = kPort - 1;

class SerialSimTest : public ::testing::Test {
  protected:
    // Starts tallysim answering only at `baud` and binds COM7 to its line.
    void StartSim(long baud, std::vector<std::string> extra = {}) {
        sim_ = std::make_unique<TallySim>(line_, baud, std::move(extra));
        ASSERT_TRUE(sim_->ready()) << "tallysim did not make " << line_;
        SetComDevice(kPort, line_.c_str());
    }
    void TearDown() override {
        CloseComFiscal(kHandle);
        SetComDevice(kPort, nullptr);
        SetCommandRetries(3);
    }
    // Packet numbers of the packets the library framed, in order, from its log.
    std::vector<int> FramedPacketNumbers() const {
        const std::string marker = "Buffer a transmitir: <\x02";
        const std::string text = log_.Text();
        std::vector<int> numbers;
        for (size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + 1)) {
            numbers.push_back(static_cast<unsigned char>(text[at + marker.size()]));
        }
        return numbers;
    }

    TempDir dir_;
    std::string line_ = dir_ / "printer";
    LibraryLog log_{dir_};
    std::unique_ptr<TallySim> sim_;
};

TEST_F(SerialSimTest, OpenExchangeCloseAndReopen) {
    StartSim(9600);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle) << "round " << round;
        EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
        unsigned short fiscal = 0, printer = 0;
        EXPECT_EQ(UltimoStatus(kHandle, &fiscal, &printer), 0);
        EXPECT_EQ(printer, 0x0080);
        EXPECT_EQ(fiscal, 0x0600);
        int expected = 0, received = 0, command = 0;
        ObtenerNumeroDePaquetes(kHandle, &expected, &received, &command);
        EXPECT_EQ(received, 0x22) << "the packet number starts again on every open";
        EXPECT_EQ(command, '*');
        CloseComFiscal(kHandle);
        EXPECT_EQ(CheckPort(kHandle), 0);
    }
    EXPECT_EQ(log_.Count("Cierro el puerto 7"), 2u);
}

TEST_F(SerialSimTest, ReOpenComFiscalReportsWithoutTouchingTheRecord) {
    StartSim(9600);
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    ASSERT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
    const int packet_number = Puertos[kHandle].PacketNumber;
    struct Case {
        int port;
        int result;
    };
    for (const Case& c : {Case{kPort, kHandle}, Case{kPort + 1, -7}, Case{0, -1}, Case{1025, -1}}) {
        EXPECT_EQ(ReOpenComFiscal(c.port), c.result) << "COM" << c.port;
    }
    EXPECT_TRUE(log_.Contains("El port estaba abierto. Retorna el Handle"));
    EXPECT_TRUE(log_.Contains("El port no estaba abierto. Retorno ERROR"));
    EXPECT_TRUE(log_.Contains("Port erroneo 1024"));
    EXPECT_EQ(Puertos[kHandle].PacketNumber, packet_number);
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0) << "the link goes on as before";

    CloseComFiscal(kHandle);
    EXPECT_EQ(ReOpenComFiscal(kPort), -7);
}

TEST_F(SerialSimTest, SearchFindsThePrinterAtTheRateItListensAt) {
    StartSim(19200);
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    SetCommandRetries(4);
    EXPECT_EQ(SearchPrn(kHandle), 19200);
    EXPECT_TRUE(log_.Contains("Controlador fiscal detectado a 19200 baudios"));
    EXPECT_EQ(Puertos[kHandle].BaudRate, 19200);
    EXPECT_EQ(SetCommandRetries(3), 4) << "the retry count is given back";
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
}

TEST_F(SerialSimTest, SearchWithoutAnswerTriesEveryRateAndEndsAt1200) {
    StartSim(300);  // a rate the search never tries
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    SetCommandRetries(5);
    EXPECT_EQ(SearchPrn(kHandle), -1);
    EXPECT_TRUE(log_.Contains("El controlador fiscal NO fue encontrado !"));
    for (const char* rate : {"9600", "115200", "57600", "38400", "19200", "4800", "2400", "1200"}) {
        EXPECT_TRUE(log_.Contains(std::string("Cambio velocidad a ") + rate)) << rate;
    }
    EXPECT_EQ(Puertos[kHandle].BaudRate, 1200);
    EXPECT_EQ(CheckPort(kHandle), 1);
    EXPECT_EQ(SetCommandRetries(3), 5);
}

TEST_F(SerialSimTest, InitFiscalSendsTwoStatusRequestsFourPacketNumbersApart) {
    StartSim(9600);
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    EXPECT_EQ(InitFiscal(kHandle), 0);
    EXPECT_EQ(FramedPacketNumbers(), (std::vector<int>{0x22, 0x26}));
    EXPECT_TRUE(log_.Contains("Init Status Request #2:"));
}

TEST_F(SerialSimTest, LinkRecoversWhenTheLineHangsUpAndComesBack) {
    StartSim(19200);
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    ASSERT_EQ(CambiarVelocidad(kHandle, 19200), 0);
    ASSERT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);

    ASSERT_TRUE(sim_->HangUp());
    EXPECT_LT(MandaPaqueteFiscal(kHandle, "*"), 0);
    EXPECT_TRUE(log_.Contains("ResetPort COM7"));
    EXPECT_TRUE(log_.Contains("Error 2 abriendo puerto."));
    EXPECT_EQ(CheckPort(kHandle), 0);
    EXPECT_EQ(Puertos[kHandle].LastError, 2u);

    // Back on the same path: the next command reopens the port at 19200, the only rate the
    // printer answers at, and gets its answer.
    ASSERT_TRUE(sim_->Return());
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
    EXPECT_EQ(CheckPort(kHandle), 1);
    EXPECT_EQ(Puertos[kHandle].BaudRate, 19200);
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
}

TEST_F(SerialSimTest, DroppedConnectionUnplugsTheLineForAMoment) {
    StartSim(9600, {"--fault", "drop@2"});
    ASSERT_EQ(OpenComFiscal(kPort, 0), kHandle);
    ASSERT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
    EXPECT_LT(MandaPaqueteFiscal(kHandle, "*"), 0) << "the second packet unplugs the line";
    EXPECT_EQ(CheckPort(kHandle), 0);
    ASSERT_TRUE(serial_test::WaitForPath(line_, 5000)) << "the line comes back by itself";
    EXPECT_EQ(MandaPaqueteFiscal(kHandle, "*"), 0);
}

// Exit status of tallysim with `args`, its output thrown away.
int TallySimExitStatus(std::vector<std::string> args) {
    args.insert(args.begin(), TALLY_BUILD_DIR "/bin/tallysim");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TallySimPtyLine, RefusesLinesItCannotMake) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"--pty", dir / "line", "--baud", "12345"}, 2},  // no such rate on a terminal line
        {{"--pty", dir / "no-such-folder/line"}, 1},      // nowhere to put the link
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TallySimExitStatus(c.args), c.status) << c.args.back();
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing left behind";
}

}  // namespace
