// The library against the stand-in printer's TCP server, run in-process on a loopback port.
#include <memory>

#include "link_fixture.h"
#include "tcp_server.h"

namespace {

class SimLinkTest : public LinkTest {
  protected:
    // Starts a server with `config`; the config must outlive it, so it is kept here.
    int StartSim(const SimConfig& config) {
        config_ = config;
        server_ = std::make_unique<TcpServer>(config_);
        int port = server_->Listen("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        server_->Start();
        return port;
    }
    void TearDown() override {
        LinkTest::TearDown();
        if (server_) server_->Stop();
    }
    SimConfig config_;
    std::unique_ptr<TcpServer> server_;
};

FaultRule OnFirstPacket(FaultKind kind) {
    return FaultRule{kind, {1}, 1.0};
}

// Each fault on the first packet; the library recovers within one exchange.
TEST_F(SimLinkTest, RecoversFromEachInjectedFault) {
    struct Case {
        const char* name;
        FaultKind kind;
        const char* log_line;
    };
    const Case cases[] = {
        {"checksum", FaultKind::kChecksum, "Mando NAK a la respuesta"},
        {"nak", FaultKind::kNak, "NAK esperando ACK"},
        {"number", FaultKind::kNumber, "Err Nro Paq Espero 34, vino 32"},
        {"garbage", FaultKind::kGarbage, "Recibo ACK"},
        {"silence", FaultKind::kSilence, "TIMEOUT esperando ACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimConfig config;
        config.faults = {OnFirstPacket(c.kind)};
        int port = StartSim(config);
        int h = Open(port, 300);
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        EXPECT_EQ(Answer(h),
                  "0080\x1c"
                  "0600\x1c"
                  "0000\x1c"
                  "00000000");
        EXPECT_NE(Log().find(c.log_line), std::string::npos);
        CloseComFiscal(h);
        opened_.clear();
        server_->Stop();
    }
}

TEST_F(SimLinkTest, DroppedConnectionFailsEveryExchangeWithoutHanging) {
    SimConfig config;
    config.faults = {OnFirstPacket(FaultKind::kDrop)};
    int h = Open(StartSim(config), 2000);
    EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_NE(Log().find("Error: SockReceive retorna -108"), std::string::npos);
}

TEST_F(SimLinkTest, VersionRequestAnswersTheConfiguredModel) {
    SimConfig config;
    config.model = "RG3561 de prueba";
    config.printer_status = 0x0004;
    config.fiscal_status = 0x1234;
    int h = Open(StartSim(config));
    EXPECT_EQ(MandaPaqueteFiscal(h, "\x7f"), 0);
    EXPECT_EQ(Answer(h),
              "0004\x1c"
              "1234\x1c"
              "RG3561 de prueba\x1c"
              "1.00");
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0004);
    EXPECT_EQ(fiscal, 0x1234);
}

TEST_F(SimLinkTest, KeepAliveBytesWhileBusyReachTheHandler) {
    static int calls;
    calls = 0;
    SetKeepAliveHandler([](int, int) { ++calls; });
    SetKeepAliveHandlerStdCall([](int, int) { ++calls; });
    SimConfig config;
    config.answer_delay_ms = 40;
    config.keepalive_bytes = 3;
    int h = Open(StartSim(config));
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_EQ(calls, 6);  // both handlers, three bytes
}

TEST_F(SimLinkTest, EpsonFramingAndNewProtocolWorkEndToEnd) {
    for (int epson : {0, 1})
        for (int new_protocol : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "epson " << epson << " new " << new_protocol);
            SimConfig config;
            config.epson = epson;
            config.fields = {"campo"};
            ProtocolMode(new_protocol);
            SetModoEpson(epson);
            int h = Open(StartSim(config));
            EXPECT_EQ(MandaPaqueteFiscal(h, "b\x1cuno"), 0);
            EXPECT_EQ(Answer(h),
                      "0080\x1c"
                      "0600\x1c"
                      "campo");
            CloseComFiscal(h);
            opened_.clear();
            server_->Stop();
        }
}

// Packet numbers advance by 2 per command and wrap from 7Eh to 20h.
TEST_F(SimLinkTest, PacketNumbersWrapAfter7E) {
    int h = Open(StartSim(SimConfig{}));
    int want = 0x20;
    for (int i = 0; i < 50; ++i) {
        want = want + 2 > 0x7E ? 0x20 : want + 2;
        ASSERT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        int expected = 0, received = 0, command = 0;
        ObtenerNumeroDePaquetes(h, &expected, &received, &command);
        ASSERT_EQ(expected, want) << "command " << i;
        ASSERT_EQ(received, want);
    }
}

TEST_F(SimLinkTest, InitFiscalSendsTwoStatusRequestsFourApart) {
    int h = Open(StartSim(SimConfig{}));
    EXPECT_EQ(InitFiscal(h), 0);
    int expected = 0, received = 0, command = 0;
    ObtenerNumeroDePaquetes(h, &expected, &received, &command);
    EXPECT_EQ(expected, 0x26);  // 22h for the first, then two advances
    EXPECT_NE(Log().find("Init Status Request #2:"), std::string::npos);
}

// The longest command fills the packet buffer; one byte more is refused before anything is
// sent, under either protocol.
TEST_F(SimLinkTest, CommandLengthLimit) {
    struct Case {
        int new_protocol;
        int longest;
    };
    for (Case c : {Case{0, 1016}, Case{1, 1015}}) {
        ProtocolMode(c.new_protocol);
        int h = Open(StartSim(SimConfig{}));
        std::string command = "b" + std::string(c.longest - 1, 'x');
        EXPECT_EQ(MandaPaqueteFiscal(h, command.c_str()), 0);
        EXPECT_EQ(std::string(Puertos[h].Packet).size(),
                  static_cast<std::size_t>(TALLY_BUFFER_SIZE - 1));
        command += 'x';
        EXPECT_EQ(MandaPaqueteFiscal(h, command.c_str()), -2);
        std::string huge(5000, 'y');
        EXPECT_EQ(MandaPaqueteFiscal(h, huge.c_str()), -2);
        EXPECT_NE(Log().find("Comando demasiado largo"), std::string::npos);
        CloseComFiscal(h);
        opened_.clear();
        server_->Stop();
    }
}

TEST_F(SimLinkTest, RandomFaultsAreRepeatableUnderASeed) {
    // Two runs with the same seed meet the same faults: the same NAK lines in the same order.
    std::string naks[2];
    for (int run = 0; run < 2; ++run) {
        SimConfig config;
        config.seed = 42;
        config.faults = {FaultRule{FaultKind::kChecksum, {}, 0.3},
                         FaultRule{FaultKind::kNak, {}, 0.2}};
        std::string log = dir_.File("seed" + std::to_string(run) + ".log");
        SetFileLog(log.c_str());
        int h = Open(StartSim(config));
        for (int i = 0; i < 10; ++i) EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        CloseComFiscal(h);
        opened_.clear();
        server_->Stop();
        std::string text = ReadFile(log);
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
             at = end + 1) {
            std::string line = text.substr(at, end - at);
            if (line.find("NAK") != std::string::npos) naks[run] += line.substr(15) + "\n";
        }
    }
    EXPECT_EQ(naks[0], naks[1]);
    EXPECT_NE(naks[0].find("NAK"), std::string::npos);
}

}  // namespace
