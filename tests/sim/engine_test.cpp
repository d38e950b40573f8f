// The packet protocol engine fed bytes directly: acknowledgements, answers in the framing of
// the request, NAK and resends, repeated packets, Epson framing, keep-alive bytes while it
// prints and the STATPRN answers of a command that runs long.
#include "printer_engine.h"
#include "sim_test_support.h"
#include "test_support.h"

namespace {

using Clock = PrinterEngine::Clock;

const std::string ACK = "\x06", NAK = "\x15";

// An engine with its configuration; Exchange feeds bytes and returns everything it sends.
struct EngineFixture {
    explicit EngineFixture(const std::string& model = "") {
        if (!model.empty()) config.profile = FindProfile(model);
    }
    std::string Exchange(const std::string& bytes) {
        if (!engine) engine = std::make_unique<PrinterEngine>(config, 0);
        engine->Feed(bytes.data(), bytes.size(), now);
        now += std::chrono::hours(1);  // everything scheduled is due
        engine->Flush(now, sink);
        return sink.Take();
    }
    SimConfig config;
    std::unique_ptr<PrinterEngine> engine;
    Clock::time_point now = Clock::now();
    CollectingSink sink;
};

TEST(Engine, AnswersEachPacketInItsFraming) {
    struct Case {
        const char* name;
        std::string request;
        std::string reply;
    };
    const std::string status =
        "*\x1c"
        "0080\x1c"
        "0600\x1c"
        "0000\x1c"
        "00000000";
    const Case cases[] = {
        {"old protocol", Frame(0x22, "*"), ACK + Frame(0x22, status)},
        {"new protocol", Frame(0x24, "*", true), ACK + Frame(0x24, status, true)},
        {"upper-case digits in", Frame(0x26, "*", false, true), ACK + Frame(0x26, status)},
        {"noise before the packet", "zz\x03" + Frame(0x22, "*"), ACK + Frame(0x22, status)},
        {"bad checksum", Frame(0x22, "*").substr(0, 5) + "0000", NAK},
        {"empty command", Frame(0x22, ""), NAK},
        {"packet cut by a new STX", "\x02\x22*" + Frame(0x28, "*"), ACK + Frame(0x28, status)},
    };
    for (const Case& c : cases) {
        EngineFixture fixture;
        EXPECT_EQ(fixture.Exchange(c.request), c.reply) << c.name;
    }
}

TEST(Engine, NakGetsTheAnswerAgainAndARepeatedPacketIsNotRunTwice) {
    EngineFixture fixture;
    fixture.config.fields = {"hecho"};
    const std::string answer = Frame(0x22,
                                     "b\x1c"
                                     "0080\x1c"
                                     "0600\x1c"
                                     "hecho");
    EXPECT_EQ(fixture.Exchange(Frame(0x22, "b")), ACK + answer);
    EXPECT_EQ(fixture.Exchange(NAK), answer);
    EXPECT_EQ(fixture.Exchange(Frame(0x22, "b")), ACK + answer);  // the same packet again
    // The status request counts the commands run: one.
    EXPECT_EQ(fixture.Exchange(Frame(0x24, "*")), ACK + Frame(0x24,
                                                              "*\x1c"
                                                              "0080\x1c"
                                                              "0600\x1c"
                                                              "0000\x1c"
                                                              "00000001"));
    EXPECT_EQ(fixture.Exchange(ACK), "");
}

TEST(Engine, EpsonFamiliesSendNoAckAndUpperCaseDigits) {
    EngineFixture fixture("60880pav100");
    std::string reply = fixture.Exchange(Frame(0x22, "*"));
    EXPECT_EQ(reply, Frame(0x22,
                           "*\x1c"
                           "0080\x1c"
                           "0200\x1c"
                           "0001\x1c"
                           "0000\x1c"
                           "00000000\x1c"
                           "00000000",
                           false, true));
}

// With printing time, a command that prints sends a keep-alive byte per line before its
// answer: DC4, DC2, DC4, ...
TEST(Engine, KeepAliveBytesWhilePrinting) {
    EngineFixture fixture("510");
    fixture.config.line_ms = 1;
    std::string reply = fixture.Exchange(Frame(0x22, "9\x1cX"));
    ASSERT_GT(reply.size(), 2u);
    EXPECT_EQ(reply.substr(0, 3), ACK + "\x14\x12");
    std::size_t stx = reply.find('\x02');
    ASSERT_NE(stx, std::string::npos);
    EXPECT_EQ(stx - 1, 16u);  // the X report prints 16 lines
    EXPECT_EQ(reply.find_first_not_of("\x12\x14", 1), stx);
    // The status request prints nothing.
    EXPECT_EQ(fixture.Exchange(Frame(0x24, "*")).find_first_of("\x12\x14"), std::string::npos);
}

// A command that runs long is answered with the status words and command byte A1h; so is
// each local status request while it runs, until the command's own answer comes.
TEST(Engine, StatprnWhileACommandRuns) {
    EngineFixture fixture;
    fixture.config.statprn_polls = 2;
    fixture.config.fields = {"listo"};
    const std::string busy =
        "\xa1\x1c"
        "0081\x1c"
        "0600";
    EXPECT_EQ(fixture.Exchange(Frame(0x22, "b", true)), ACK + Frame(0x22, busy, true));
    EXPECT_EQ(fixture.Exchange(Frame(0x24, "\xa1", true)), ACK + Frame(0x24, busy, true));
    // Another command meanwhile: refused with bit 14, not run.
    EXPECT_EQ(fixture.Exchange(Frame(0x26, "b", true)), ACK + Frame(0x26,
                                                                    "b\x1c"
                                                                    "0081\x1c"
                                                                    "4600",
                                                                    true));
    EXPECT_EQ(fixture.Exchange(Frame(0x28, "\xa1", true)), ACK + Frame(0x28,
                                                                       "b\x1c"
                                                                       "0080\x1c"
                                                                       "0600\x1c"
                                                                       "listo",
                                                                       true));
    // Status and version requests never run long.
    EXPECT_EQ(fixture.Exchange(Frame(0x2A, "*", true)), ACK + Frame(0x2A,
                                                                    "*\x1c"
                                                                    "0080\x1c"
                                                                    "0600\x1c"
                                                                    "0000\x1c"
                                                                    "00000001",
                                                                    true));
}

TEST(Engine, InjectedFaultsStillWork) {
    EngineFixture fixture;
    fixture.config.faults = {FaultRule{FaultKind::kChecksum, {1}, 1.0}};
    std::string reply = fixture.Exchange(Frame(0x22, "*"));
    const std::string good = Frame(0x22,
                                   "*\x1c"
                                   "0080\x1c"
                                   "0600\x1c"
                                   "0000\x1c"
                                   "00000000");
    ASSERT_EQ(reply.size(), 1 + good.size());
    EXPECT_NE(reply.substr(1), good);
    EXPECT_EQ(fixture.Exchange(NAK), good);
}

}  // namespace
