// Handle checks, record states and the entry points around the exchange.
#include "link_fixture.h"
#include "socket.h"
#include "tcp_server.h"

namespace {

using PortTableTest = LinkTest;

// Handles outside the table and records never opened get their documented refusal, and the
// calls without a result do nothing.
TEST_F(PortTableTest, BadHandlesAreRefused) {
    char buffer[16];
    unsigned short fiscal = 0, printer = 0;
    int a = 7, b = 7, c = 7;
    for (int h : {-1, TALLY_PORT_COUNT, 5}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -2);
        EXPECT_EQ(UltimaRespuesta(h, buffer, sizeof buffer), -1);
        EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), -1);
        EXPECT_EQ(ObtenerNumeroDePaquetes(h, &a, &b, &c), -2);
        EXPECT_EQ(a + b + c, 0);
        EXPECT_EQ(EnviarByte(h, 6), -2);
        EXPECT_EQ(InitFiscal(h), h == 5 ? -7 : -1);
        CloseComFiscal(h);
        Abort(h);
    }
    EXPECT_NE(Log().find("Puerto no inicializado (5)"), std::string::npos);
    EXPECT_NE(Log().find("Error PortNumber 1024"), std::string::npos);
}

TEST_F(PortTableTest, ReadingBeforeAnyExchangeAndBadBuffers) {
    SimConfig config;
    TcpServer server(config);
    int port = server.Listen("127.0.0.1", 0);
    server.Start();
    // The lock of a record stays once made: find a record that never had an exchange.
    int h = Open(port);
    while (h >= 0 && Puertos[h].Semaphore != nullptr) h = Open(port);
    ASSERT_GE(h, 0);
    char buffer[10];
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimaRespuesta(h, buffer, sizeof buffer), -7);
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), -7);
    ASSERT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_EQ(UltimaRespuesta(h, buffer, 0), -1);
    EXPECT_EQ(UltimaRespuesta(h, nullptr, 10), -1);
    EXPECT_EQ(UltimoStatus(h, nullptr, &printer), -1);
    EXPECT_EQ(MandaPaqueteFiscal(h, nullptr), -2);
    // A 10-byte buffer gets the first 9 bytes of the answer text.
    EXPECT_EQ(UltimaRespuesta(h, buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer),
              "0080\x1c"
              "0600");
    EXPECT_EQ(ObtenerNumeroDePaquetes(h, nullptr, nullptr, nullptr), 0);
    server.Stop();
}

TEST_F(PortTableTest, AnswerWithoutTextGivesMinusEight) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send("\x06" + Frame(0x22, "*"));
        c.Read(1);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    char buffer[16];
    EXPECT_EQ(UltimaRespuesta(h, buffer, sizeof buffer), -8);
}

TEST_F(PortTableTest, TcpOpenFailures) {
    EXPECT_EQ(OpenTcpFiscal("", 1, 1000, 0), -13);
    EXPECT_EQ(OpenTcpFiscal(nullptr, 1, 1000, 0), -13);
    // A port that was just free: nobody listens there.
    int probe = SockListen(0x7F000001, 0, 1);
    int port = SockLocalPort(probe);
    SockClose(probe);
    EXPECT_EQ(OpenTcpFiscal("127.0.0.1", port, 1000, 0), -14);
    EXPECT_NE(Log().find("Error conectando con \"127.0.0.1\""), std::string::npos);
}

// One NetTimeout for all TCP records: the last open wins.
TEST_F(PortTableTest, LastTcpOpenSetsTheTimeOutOfAll) {
    FakePeer first, second;
    first.Run([](PeerConnection&) {});
    second.Run([](PeerConnection&) {});
    Open(first.port(), 1234);
    EXPECT_EQ(NetTimeout, 1234);
    Open(second.port(), 777);
    EXPECT_EQ(NetTimeout, 777);
}

// A TCP link on record n-1 keeps a serial open of COM n away from it.
TEST_F(PortTableTest, SerialOpenCannotTakeATcpRecord) {
    FakePeer peer;
    peer.Run([](PeerConnection&) {});
    int h = Open(peer.port());
    ASSERT_EQ(h, 0);
    EXPECT_EQ(OpenComFiscal(1, 0), -5);
    EXPECT_EQ(Puertos[0].IsTcp, 1);
    EXPECT_EQ(Puertos[0].InUse, 1);
}

TEST_F(PortTableTest, ClosedTcpRecordFailsInsteadOfReusingTheSocket) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) { c.Quiet(300); });
    int h = Open(peer.port());
    CloseComFiscal(h);
    opened_.clear();
    EXPECT_EQ(Puertos[h].InUse, 0);
    EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_NE(Log().find("Conexion TCP/IP cerrada"), std::string::npos);
}

TEST_F(PortTableTest, SettersKeepTheirValues) {
    EXPECT_EQ(SetCommandRetries(5), 3);
    EXPECT_EQ(SetCommandRetries(3), 5);
    EXPECT_EQ(BusyWaitingMode(0), 0);
    EXPECT_EQ(BusyWaitingIsOn, 0);
    EXPECT_EQ(BusyWaitingMode(1), 1);
    EXPECT_EQ(SetModoEpson(1), 0);
    EXPECT_EQ(ModoEpson, 1);
    EXPECT_EQ(VersionDLLFiscal(), 314);
    EXPECT_NE(Log().find("Modo epson: true"), std::string::npos);
    EXPECT_NE(Log().find("BusyWaitingMode OFF"), std::string::npos);
}

// A connection closed by the peer reads as "input waiting", and the read then fails at once.
TEST_F(PortTableTest, PeerCloseIsReadableAndTheReadFails) {
    FakePeer peer;
    peer.Run([](PeerConnection&) {});
    int h = Open(peer.port(), 0);  // 0: no time limit, so only the closed connection ends it
    peer.Join();
    const Puerto& p = Puertos[h];
    SleepMs(50);
    EXPECT_EQ(p.BufferEmpty(p.Handle), 0);
    char byte = 0;
    EXPECT_EQ(p.GetByteTimed(p.Handle, &byte), -1);
}

}  // namespace
