// A sequence recorded from menu commands and played back through the link to the stand-in
// printer, with the packets that reach it checked byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/history.h"
#include "ivas.h"
#include "play.h"
#include "printer_profiles.h"
#include "recording_relay.h"
#include "sending.h"
#include "state.h"
#include "tallylink.h"
#include "tcp_server.h"
#include "temp_dir.h"

namespace {

// The data of each command packet in a client's byte stream (STX, number, data, ETX, four
// checksum digits), after checking each packet's checksum; acknowledgements are skipped.
std::vector<std::string> CommandPackets(const std::string& stream) {
    std::vector<std::string> commands;
    for (size_t at = stream.find('\x02'); at != std::string::npos;
         at = stream.find('\x02', at + 1)) {
        const size_t end = stream.find('\x03', at);
        if (end == std::string::npos || end + 4 >= stream.size() + 0) {
            ADD_FAILURE() << "packet cut short at byte " << at;
            break;
        }
        unsigned sum = 0;
        for (size_t i = at; i <= end; ++i) sum += static_cast<unsigned char>(stream[i]);
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04x", sum & 0xFFFF);
        EXPECT_EQ(stream.substr(end + 1, 4), digits) << "checksum of packet at byte " << at;
        commands.push_back(stream.substr(at + 2, end - at - 2));
        at = end + 4;
    }
    EXPECT_EQ(stream.find('\x15'), std::string::npos) << "no packet was refused";
    return commands;
}

class PlaySimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Console::CaptureOutput(200, 100);
        Console::ScriptInput("");
        Console::History::Reset();
        ResetConsoleState();
        dir_.Enter();
    }
    // Starts the printer as `config` says, with the relay in front, and opens the link.
    void Connect(const SimConfig& config) {
        config_ = config;
        server_ = std::make_unique<TcpServer>(config_);
        const int sim_port = server_->Listen("127.0.0.1", 0);
        ASSERT_GT(sim_port, 0);
        server_->Start();
        relay_ = std::make_unique<RecordingRelay>(sim_port);
        ASSERT_GT(relay_->port(), 0);
        CommHandler = OpenTcpFiscal("127.0.0.1", relay_->port(), 3000, 0);
        ASSERT_GE(CommHandler, 0);
    }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        relay_.reset();
        if (server_) server_->Stop();
        Console::ResetTestSeam();
        ResetConsoleState();
    }

    TempDir dir_;
    SimConfig config_;
    std::unique_ptr<TcpServer> server_;
    std::unique_ptr<RecordingRelay> relay_;
};

TEST_F(PlaySimTest, RecordedSequencePlaysBackToThePrinterByteForByte) {
    ASSERT_NO_FATAL_FAILURE(Connect(SimConfig{}));
    Console::ScriptInput("venta.seq\r");
    ProgramSequence();
    ASSERT_EQ(Programming, 1);
    Formatos form[] = {
        {"Texto : ", nullptr, nullptr},
        {"Cantidad : ", "%s", nullptr},
        {nullptr, nullptr, nullptr},
    };
    Console::ScriptInput("Café\r3\r");  // typed as UTF-8, kept as code page 850
    EXPECT_EQ(MakeCommand('b', form, nullptr, nullptr), 0);
    EXPECT_EQ(MakeCommand('*', nullptr, nullptr, nullptr), 0);
    Console::ScriptInput("x");
    PlaySequence();  // ends the recording
    ASSERT_EQ(Programming, 0);
    const std::string sale =
        "b\x1c"
        "Caf\x82\x1c"
        "3";
    EXPECT_EQ(dir_.Read("venta.seq"), sale + "\n*\n");
    EXPECT_EQ(relay_->FromClient(), "") << "nothing reaches the printer while recording";

    Console::ScriptInput("venta.seq\r2\rx");
    PlaySequence();
    EXPECT_EQ(CommandPackets(relay_->FromClient()),
              (std::vector<std::string>{sale, "*", sale, "*"}));
    const std::string screen = Console::CapturedOutput();
    EXPECT_NE(screen.find("Reproducción de 'venta.seq' (2 de 2)"), std::string::npos);
    EXPECT_NE(screen.find("\nSecuencia ejecutada.\n"), std::string::npos);
    EXPECT_EQ(Playing, 0);
}

TEST_F(PlaySimTest, AFailingCommandStopsEveryLevel) {
    SimConfig config;
    config.faults = {FaultRule{FaultKind::kDrop, {2}, 1.0}};  // gone at the second packet
    ASSERT_NO_FATAL_FAILURE(Connect(config));
    dir_.AddFile("s.seq", "*\n..include sub.seq\n*\n");
    dir_.AddFile("sub.seq", "..beginloop\n\x7f\n..endloop 2\n");
    Console::ScriptInput("s.seq\r\rx");
    PlaySequence();
    const std::vector<std::string> packets = CommandPackets(relay_->FromClient());
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[0], "*");
    for (size_t i = 1; i < packets.size(); ++i) EXPECT_EQ(packets[i], "\x7f") << "resends only";
    const std::string screen = Console::CapturedOutput();
    int commands = 0;
    for (size_t at = screen.find("Comando  : ["); at != std::string::npos;
         at = screen.find("Comando  : [", at + 1)) {
        ++commands;
    }
    EXPECT_EQ(commands, 2) << "neither the loop's second round nor the last line was tried";
    EXPECT_NE(screen.find("Error de comunicación con el impresor !"), std::string::npos);
    EXPECT_EQ(screen.find("\nSecuencia ejecutada.\n"), std::string::npos);
    EXPECT_NE(screen.find("/sub.seq, línea 3: falló el comando [⌂]: "), std::string::npos)
        << screen;
}

// A ticket of ten nails played from a sequence with a loop, then the tax-rate detail of it:
// ten at 0.07 net print as 0.80, while their net and tax round to 0.70 and 0.15.
TEST_F(PlaySimTest, SequenceSellsAndTheTaxDetailShowsTheRoundingAdjustment) {
    SimConfig config;
    config.profile = FindProfile("510");
    ASSERT_NE(config.profile, nullptr);
    ASSERT_NO_FATAL_FAILURE(Connect(config));
    const std::string open =
        "@\x1c"
        "B\x1c"
        "T";
    const std::string nail =
        "B\x1c"
        "Clavo\x1c"
        "1\x1c"
        "0.07\x1c"
        "21.00\x1c"
        "M\x1c"
        "0.0\x1c"
        "0\x1c"
        "B";
    const std::string subtotal =
        "C\x1c"
        "P\x1c\x1c"
        "0";
    dir_.AddFile("ticket.seq", "// ticket de prueba\n" + open + "\n..beginloop Clavos\n" + nail +
                                   "\n..endloop 10\n" + subtotal + "\nE\n");
    Console::ScriptInput("ticket.seq\r\rx");
    PlaySequence();
    Console::CaptureOutput(200, 100);
    Console::ScriptInput("x");
    PedirIvas();

    std::vector<std::string> expected = {open};
    expected.insert(expected.end(), 10, nail);
    expected.insert(expected.end(), {subtotal, "E", "p", "q", "q"});
    EXPECT_EQ(CommandPackets(relay_->FromClient()), expected);
    EXPECT_EQ(Console::CapturedOutput(),
              "\nIvas de Documentos Fiscales\n"
              "0080 0200  1         21.00         0.70         0.15         0.00         0.00 \n"
              "\nTotales de Factura\n"
              "0080 0200  5          0.80 \n"
              "\nTotal DF Calculado  :         0.85\n"
              "Ajuste por redondeo :        -0.05\n"
              "\n(tener en cuenta que en documentos C el ajuste por redondeo\n"
              "puede ser el IVA vendido)\n"
              "\nPresione una tecla para continuar...\n");
}

}  // namespace
