// The Windows library against the stand-in printer running on Linux, over loopback TCP: the
// normal exchange, the new protocol, Epson mode, and each fault the printer can inject on the
// first packet of a connection. The printers are started by with-sims, which passes their
// ports in the environment.
#include <cstdlib>
#include <string>

#include "link_fixture.h"

namespace {

int SimPort(const char* name) {
    const std::string variable = std::string("TALLYSIM_") + name + "_PORT";
    const char* value = std::getenv(variable.c_str());
    return value != nullptr ? std::atoi(value) : 0;
}

struct SimCase {
    const char* printer;  // TALLYSIM_<printer>_PORT
    bool new_protocol;
    bool epson;
    int result;               // of MandaPaqueteFiscal
    const char* log_line;     // a line the exchange must have logged
    const char* packet_tail;  // how the packet sent ends (checksum digits), or ""
};

class SimExchangeTest : public LinkTest, public ::testing::WithParamInterface<SimCase> {};

TEST_P(SimExchangeTest, StatusRequest) {
    const SimCase& c = GetParam();
    const int port = SimPort(c.printer);
    if (port == 0) GTEST_SKIP() << "no stand-in printer " << c.printer << " (run under with-sims)";
    ProtocolMode(c.new_protocol ? 1 : 0);
    SetModoEpson(c.epson ? 1 : 0);
    const int h = Open(port, 1500);
    ASSERT_GE(h, 0);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), c.result) << Log();
    const std::string log = Log();
    EXPECT_NE(log.find(c.log_line), std::string::npos) << log;
    const std::string packet = Puertos[h].Packet;
    EXPECT_EQ(packet.substr(packet.size() - 4), c.packet_tail);
    if (c.result != 0) return;
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0080);
    EXPECT_EQ(fiscal, 0x0600);
    int expected = 0, received = 0, command = 0;
    EXPECT_EQ(ObtenerNumeroDePaquetes(h, &expected, &received, &command), 0);
    EXPECT_EQ(received, 0x22);
    EXPECT_EQ(command, '*');
    // A second command on the same link goes on with the next packet number.
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_EQ(Puertos[h].PacketNumber, 0x24);
}

// Packet "*" with number 22h: old protocol sum 0051h, new protocol 006Ch.
INSTANTIATE_TEST_SUITE_P(
    Printers, SimExchangeTest,
    ::testing::Values(
        SimCase{"NORMAL", false, false, 0, "ACK a comando", "0051"},
        SimCase{"NORMAL", true, false, 0, "ACK a comando", "006c"},
        SimCase{"EPSON", false, true, 0, "Vino la respuesta <", "0051"},
        SimCase{"FAULT_CHECKSUM", false, false, 0, "Mando NAK a la respuesta", "0051"},
        SimCase{"FAULT_NAK", false, false, 0, "NAK esperando ACK", "0051"},
        SimCase{"FAULT_NUMBER", false, false, 0, "Err Nro Paq Espero 34, vino ", "0051"},
        SimCase{"FAULT_GARBAGE", false, false, 0, "ACK a comando", "0051"},
        SimCase{"FAULT_SILENCE", false, false, 0, "TIMEOUT esperando ACK", "0051"},
        SimCase{"FAULT_DROP", false, false, -14, "Error: SockReceive retorna -108", "0051"}),
    [](const ::testing::TestParamInfo<SimCase>& info) {
        std::string name = info.param.printer;
        if (info.param.new_protocol) name += "_NewProtocol";
        if (info.param.epson) name += "_Epson";
        return name;
    });

}  // namespace
