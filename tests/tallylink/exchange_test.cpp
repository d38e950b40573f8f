// Byte-exact exchanges against a scripted peer.
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

#include "link_fixture.h"

namespace {

const std::string kAck = "\x06", kNak = "\x15";
const std::string kStatusFields =
    "\x1c"
    "0080\x1c"
    "0600";

std::string StatusAnswer(unsigned char number, bool with_esc = false, bool upper = false,
                         const std::string& command = "*") {
    return Frame(number, command + kStatusFields, with_esc, upper);
}

std::vector<std::pair<int, int>> keep_alive_calls;
void RecordKeepAlive(int byte, int handle) {
    keep_alive_calls.emplace_back(byte, handle);
}

using ExchangeTest = LinkTest;

TEST_F(ExchangeTest, StatusRequestFollowsTheDocumentedExample) {
    FakePeer peer;
    keep_alive_calls.clear();
    SetKeepAliveHandler(RecordKeepAlive);
    peer.Run([](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), std::string("\x02\x22\x2a\x03") + "0051");
        std::string answer = StatusAnswer(0x22);
        EXPECT_EQ(answer.substr(answer.size() - 4), "0217");
        c.Send(kAck + "\x12\x14\x12" + answer);
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    peer.Join();
    unsigned short fiscal = 1, printer = 1;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0080);
    EXPECT_EQ(fiscal, 0x0600);
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600");
    int expected = 0, received = 0, command = 0;
    EXPECT_EQ(ObtenerNumeroDePaquetes(h, &expected, &received, &command), 0);
    EXPECT_EQ(expected, 0x22);
    EXPECT_EQ(received, 0x22);
    EXPECT_EQ(command, '*');
    std::vector<std::pair<int, int>> want = {{0x12, h}, {0x14, h}, {0x12, h}};
    EXPECT_EQ(keep_alive_calls, want);
    EXPECT_NE(Log().find("Vino la respuesta <"), std::string::npos);
}

TEST_F(ExchangeTest, NewProtocolCarriesEscAndShiftsTheAnswerFields) {
    ProtocolMode(1);
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), std::string("\x02\x22\x1b\x2a\x03") + "006c");
        c.Send(kAck + StatusAnswer(0x22, true));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0080);
    EXPECT_EQ(fiscal, 0x0600);
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600");
}

// Unexpected bytes before the acknowledgement: 501 are skipped, the 502nd ends the wait, and
// the send phase then resends the same packet.
TEST_F(ExchangeTest, GarbageBeforeTheAcknowledgementIsBounded) {
    struct Case {
        int garbage;
        bool resent;
    };
    for (Case c : {Case{501, false}, Case{502, true}}) {
        SCOPED_TRACE(c.garbage);
        FakePeer peer;
        peer.Run([c](PeerConnection& conn) {
            std::string packet = conn.ReadPacket();
            conn.Send(std::string(c.garbage, 'x'));
            if (c.resent) {
                EXPECT_EQ(conn.ReadPacket(), packet);
            }
            conn.Send(kAck + StatusAnswer(0x22));
            EXPECT_EQ(conn.Read(1), kAck);
        });
        int h = Open(peer.port());
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        peer.Join();
        CloseComFiscal(h);
        opened_.clear();
    }
}

TEST_F(ExchangeTest, AnswerChecksumDigitsInEitherCaseAreAccepted) {
    for (bool upper : {false, true}) {
        FakePeer peer;
        // "B" gives a sum with letters among its digits, so the case matters.
        std::string answer = Frame(0x22, "B" + kStatusFields, false, upper);
        peer.Run([answer](PeerConnection& c) {
            c.ReadPacket();
            c.Send(kAck + answer);
            EXPECT_EQ(c.Read(1), kAck);
        });
        int h = Open(peer.port());
        EXPECT_EQ(MandaPaqueteFiscal(h, "B"), 0) << (upper ? "upper" : "lower");
        peer.Join();
        CloseComFiscal(h);
        opened_.clear();
    }
}

TEST_F(ExchangeTest, BadAnswerChecksumGetsNakAndTheAnswerAgain) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        std::string good = StatusAnswer(0x22);
        std::string bad = good;
        bad[bad.size() - 1] = bad.back() == '0' ? '1' : '0';
        c.Send(kAck + bad);
        EXPECT_EQ(c.Read(1), kNak);
        c.Send(good);
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
}

TEST_F(ExchangeTest, StaleAnswerIsAcknowledgedAndTheRightOneAwaited) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck + StatusAnswer(0x20));
        EXPECT_EQ(c.Read(1), kAck);
        c.Send(StatusAnswer(0x22));
        EXPECT_EQ(c.Read(1), kAck);
        EXPECT_TRUE(c.Quiet(100)) << "the command must not be resent";
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    peer.Join();
    EXPECT_NE(Log().find("Err Nro Paq Espero 34, vino 32"), std::string::npos);
}

// With one retry, a wrong packet number buys exactly one more cycle.
TEST_F(ExchangeTest, SingleRetryGetsOneMoreCyclePerWrongNumber) {
    SetCommandRetries(1);
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        std::string packet = c.ReadPacket();
        c.Send(kAck + StatusAnswer(0x20));
        EXPECT_EQ(c.Read(1), kAck);
        EXPECT_EQ(c.ReadPacket(), packet);  // the second cycle resends with the same number
        c.Send(kAck + StatusAnswer(0x22));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
}

TEST_F(ExchangeTest, SilentPrinterExhaustsTheSendAttempts) {
    FakePeer peer;
    std::atomic<int> packets{0};
    peer.Run([&packets](PeerConnection& c) {
        while (!c.ReadPacket(1500).empty()) ++packets;
    });
    int h = Open(peer.port(), 150);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -14);
    CloseComFiscal(h);
    opened_.clear();
    peer.Join();
    EXPECT_EQ(packets.load(), 3);
    EXPECT_NE(Log().find("Demasiados reintentos esperando el ACK. Retorna ERROR."),
              std::string::npos);
}

TEST_F(ExchangeTest, ZeroRetriesSendNothing) {
    SetCommandRetries(0);
    FakePeer peer;
    peer.Run([](PeerConnection& c) { EXPECT_TRUE(c.Quiet(200)); });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), -13);
}

// The status request's answer echoes A1h: -9 in normal mode, 0 in Epson mode.
TEST_F(ExchangeTest, StatusRequestAnswerGivesMinusNine) {
    struct Case {
        bool epson;
        int result;
    };
    for (Case k : {Case{false, -9}, Case{true, 0}}) {
        SetModoEpson(k.epson);
        FakePeer peer;
        peer.Run([k](PeerConnection& c) {
            c.ReadPacket();
            c.Send((k.epson ? "" : kAck) + StatusAnswer(0x22, false, k.epson, "\xa1"));
            if (!k.epson) {
                EXPECT_EQ(c.Read(1), kAck);
            }
        });
        int h = Open(peer.port());
        EXPECT_EQ(MandaPaqueteFiscal(h, "\xa1"), k.result) << (k.epson ? "epson" : "normal");
        int expected, received, command;
        ObtenerNumeroDePaquetes(h, &expected, &received, &command);
        EXPECT_EQ(command, 0xA1);
        peer.Join();
        CloseComFiscal(h);
        opened_.clear();
    }
}

// Epson mode: upper-case digits, no wait for an acknowledgement, no ACK to the answer, and a
// NAK instead of the answer ends the cycle (the next one resends).
TEST_F(ExchangeTest, EpsonModeSkipsAcknowledgements) {
    SetModoEpson(1);
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        std::string packet = c.ReadPacket();
        EXPECT_EQ(packet, Frame(0x22, "B", false, true));
        c.Send(kNak);
        EXPECT_EQ(c.ReadPacket(), packet);
        c.Send(Frame(0x22, "B" + kStatusFields, false, true));
        EXPECT_TRUE(c.Quiet(150)) << "no ACK in Epson mode";
    });
    int h = Open(peer.port());
    EXPECT_EQ(MandaPaqueteFiscal(h, "B"), 0);
    peer.Join();
    EXPECT_NE(Log().find("Recibi NAK al comando."), std::string::npos);
}

// New protocol: after an answer time-out the local status request goes out with the same
// packet number, then the command again.
TEST_F(ExchangeTest, AnswerTimeOutUnderNewProtocolSendsLocalStatusRequest) {
    ProtocolMode(1);
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        std::string packet = c.ReadPacket();
        c.Send(kAck);  // and no answer
        EXPECT_EQ(c.ReadPacket(), std::string("\x02\x22\x1b\xa1\x03") + "00e3");
        c.Send(kAck + StatusAnswer(0x22, true, false, "\xa1"));
        EXPECT_EQ(c.Read(1), kAck);
        EXPECT_EQ(c.ReadPacket(), packet);
        c.Send(kAck + StatusAnswer(0x22, true));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port(), 300);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    peer.Join();
    int expected, received, command;
    ObtenerNumeroDePaquetes(h, &expected, &received, &command);
    EXPECT_EQ(command, '*');
    EXPECT_NE(Log().find("Envio de STATPRN local"), std::string::npos);
}

// ANSI mode: the caller's UTF-8 travels as code page 850 from the second byte on, the command
// byte and the first F4h stay as they are, and the answer comes back as UTF-8.
TEST_F(ExchangeTest, AnsiModeConvertsAllButTheCommandByteAndF4) {
    FakePeer peer;
    const std::string sent =
        "b\x1c"
        "\xc3\x91"
        "and\xc3\xba\xf4\xc3\xa9";  // b FS Ñandú F4 é
    const std::string wire =
        "b\x1c"
        "\xa5"
        "and\xa3\xf4\x82";
    peer.Run([&](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), Frame(0x22, wire));
        c.Send(kAck + Frame(0x22, "b" + kStatusFields +
                                      "\x1c"
                                      "Se\xa4or"));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port(), 3000, 1);
    EXPECT_EQ(MandaPaqueteFiscal(h, sent.c_str()), 0);
    EXPECT_EQ(Answer(h),
              "0080\x1c"
              "0600\x1c"
              "Se\xc3\xb1or");
}

TEST_F(ExchangeTest, AnsiModeNeverConvertsTheCommandByte) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        EXPECT_EQ(c.ReadPacket(), Frame(0x22, "\xc3\xb1"));  // B1h alone is no UTF-8: kept
        c.Send(kAck + StatusAnswer(0x22, false, false, "\xc3"));
        c.Read(1);
    });
    int h = Open(peer.port(), 3000, 1);
    EXPECT_EQ(MandaPaqueteFiscal(h, "\xc3\xb1"), 0);
}

// ANSI mode: the length limit holds for the bytes that go on the wire, not for the caller's
// UTF-8, which takes two bytes for every accented letter.
TEST_F(ExchangeTest, AnsiModeLimitCountsTheConvertedBytes) {
    const std::string e_acute = "\xc3\xa9";
    struct Case {
        int letters;  // "b" and this many é: 1 + letters bytes on the wire
        int result;
    };
    for (Case c : {Case{600, 0}, Case{1015, 0}, Case{1016, -2}}) {
        SCOPED_TRACE(c.letters);
        std::string command = "b";
        for (int i = 0; i < c.letters; ++i) command += e_acute;
        const std::string wire = "b" + std::string(static_cast<std::size_t>(c.letters), '\x82');
        FakePeer peer;
        peer.Run([&](PeerConnection& conn) {
            if (c.result != 0) {
                EXPECT_TRUE(conn.Quiet(300)) << "a refused command must send nothing";
                return;
            }
            EXPECT_TRUE(conn.ReadPacket() == Frame(0x22, wire)) << "not the converted packet";
            conn.Send(kAck + Frame(0x22, "b" + kStatusFields));
            EXPECT_EQ(conn.Read(1), kAck);
        });
        int h = Open(peer.port(), 3000, 1);
        EXPECT_EQ(MandaPaqueteFiscal(h, command.c_str()), c.result);
        peer.Join();
        CloseComFiscal(h);
        opened_.clear();
    }
}

// An answer converted to UTF-8 and cut to the caller's buffer ends before a character that
// does not fit whole.
TEST_F(ExchangeTest, AnsiAnswerIsNeverCutInsideACharacter) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck + Frame(0x22, "b" + kStatusFields + "\x1c" + "Se\xa4or"));
        EXPECT_EQ(c.Read(1), kAck);
    });
    int h = Open(peer.port(), 3000, 1);
    ASSERT_EQ(MandaPaqueteFiscal(h, "b"), 0);
    const std::string whole =
        "0080\x1c"
        "0600\x1c"
        "Se\xc3\xb1or";
    struct Case {
        unsigned size;
        std::string text;
    };
    for (const Case& c : {Case{13, whole.substr(0, 12)}, Case{14, whole.substr(0, 12)},
                          Case{15, whole.substr(0, 14)}, Case{100, whole}}) {
        char buffer[100];
        std::memset(buffer, 'x', sizeof buffer);
        ASSERT_EQ(UltimaRespuesta(h, buffer, c.size), 0);
        EXPECT_EQ(std::string(buffer), c.text) << "buffer of " << c.size;
    }
}

// A NUL between STX and ETX cannot be handed over in a NUL-terminated answer: the frame is
// refused like a bad checksum, and the answer sent again is the one returned.
TEST_F(ExchangeTest, AnswerWithANulByteIsRefusedAndAwaitedAgain) {
    for (bool before_ack : {false, true}) {
        SCOPED_TRACE(before_ack ? "instead of the acknowledgement" : "after it");
        FakePeer peer;
        const std::string with_nul =
            Frame(0x22, "*" + kStatusFields + "\x1c" + std::string("A\0B", 3));
        const std::string good = Frame(0x22, "*" + kStatusFields + "\x1c" + "AxB");
        peer.Run([&](PeerConnection& c) {
            c.ReadPacket();
            c.Send(before_ack ? with_nul : kAck + with_nul);
            EXPECT_EQ(c.Read(1), kNak);
            if (before_ack) c.Send(kAck);
            c.Send(good);
            EXPECT_EQ(c.Read(1), kAck);
        });
        int h = Open(peer.port());
        EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        peer.Join();
        EXPECT_EQ(Answer(h),
                  "0080\x1c"
                  "0600\x1c"
                  "AxB");
        EXPECT_NE(Log().find("Byte NUL en la respuesta"), std::string::npos);
        CloseComFiscal(h);
        opened_.clear();
    }
}

TEST_F(ExchangeTest, LostAnswerIsAcknowledgedBeforeTheNextCommand) {
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send(kAck + StatusAnswer(0x22));
        EXPECT_EQ(c.Read(1), kAck);
        c.Send(StatusAnswer(0x22));  // a stray answer nobody asked for
    });
    int h = Open(peer.port(), 300);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    peer.Join();
    // The stray answer now waits on the connection; the peer has gone, so the command fails,
    // but first the lost answer is read and acknowledged.
    const Puerto& p = Puertos[h];
    for (int i = 0; i < 300 && p.BufferEmpty(p.Handle) != 0; ++i) SleepMs(10);
    EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
    EXPECT_NE(Log().find("Respuesta perdida: "), std::string::npos);
}

}  // namespace

namespace {

// Peers that misbehave and then hang up: each exchange fails with a negative result, leaves a
// log line that names the trouble, and ends within the time-outs.
TEST_F(ExchangeTest, HostilePeersGetNegativeResultsWithoutHanging) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* log_line;
    };
    const Case cases[] = {
        {"half an answer",
         kAck + "\x02\x22*\x1c"
                "00",
         "Error: SockReceive retorna -108"},
        {"answer without end", kAck + "\x02\x22*" + std::string(2000, 'z'),
         "Out of buffer esperando ETX"},
        {"noise instead of an answer", kAck + std::string(600, 'n'),
         "Demasiada basura esperando STX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePeer peer;
        peer.Run([&c](PeerConnection& conn) {
            conn.ReadPacket();
            conn.Send(c.bytes);
        });
        int h = Open(peer.port(), 300);
        EXPECT_LT(MandaPaqueteFiscal(h, "*"), 0);
        EXPECT_NE(Log().find(c.log_line), std::string::npos);
        peer.Join();
        CloseComFiscal(h);
        opened_.clear();
    }
}

}  // namespace
