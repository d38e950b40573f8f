// Loops and timed waits of sequence files.
#include <string>
#include <vector>

#include "play.h"
#include "sequence_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class PlayLoopsTest : public SequenceTest {};

TEST_F(PlayLoopsTest, SleepRoundsUpToWholeStepsOfAHundredMilliseconds) {
    struct Case {
        const char* line;
        std::vector<unsigned long> waits;
        const char* shown;
    };
    const Case cases[] = {
        {"..SLEEP 250", {100, 100, 100}, "Durmiendo 250 mseg...\n"},
        {"..sleep 150", {100, 100}, "Durmiendo 150 mseg..\n"},
        {"..sleep 100", {100}, "Durmiendo 100 mseg.\n"},
        {"..sleep 0", {}, "Durmiendo 0 mseg\n"},
        {"..SLEEP  250", {}, "Durmiendo 0 mseg\n"},  // second blank: the argument reads empty
        {"..sleep\t1", {100}, "Durmiendo 1 mseg.\n"},
        {"..sleep mucho", {}, "Durmiendo 0 mseg\n"},
        {"..sleep -300", {}, "Durmiendo 0 mseg\n"},
        {"..sleep", {}, ""},  // no argument: no wait at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Restart();
        Write("f.seq", std::string(c.line) + "\n");
        EXPECT_EQ(Play("f.seq"), 0);
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(Screen(), c.shown);
    }
}

TEST_F(PlayLoopsTest, NestedLoopIsUnrolledIntoTheOuterOne) {
    Write("f.seq",
          "..beginloop Prueba de loops\n"
          "A\n"
          "..beginloop Interno\n"
          "B\n"
          "..endloop 2\n"
          "..endloop 3\n"
          "Z\n");
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(sent, (Lines{"A", "B", "B", "A", "B", "B", "A", "B", "B", "Z"}));
    const std::string banner = "------------------------ \n";
    EXPECT_EQ(Screen(), "Prueba de loops\n" + banner + "Reproducción de loop 1 de 3\n" + banner +
                            banner + "Reproducción de loop 2 de 3\n" + banner + banner +
                            "Reproducción de loop 3 de 3\n" + banner);
    EXPECT_FALSE(LoopMode);
    EXPECT_EQ(LoopCount, 0u);
}

TEST_F(PlayLoopsTest, RepetitionCounts) {
    struct Case {
        const char* end;
        Lines expected;
    };
    const Case cases[] = {
        {"..endloop", {"A", "B"}},
        {"..endloop 1", {"A", "B"}},
        {"..ENDLOOP 2", {"A", "B", "A", "B"}},
        {"..endloop 0", {}},
        {"..endloop  2", {}},  // second blank: the count reads empty, so 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Restart();
        Write("f.seq", std::string("..beginloop\nA\nB\n") + c.end + "\n");
        EXPECT_EQ(Play("f.seq"), 0);
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(PlayLoopsTest, SleepRepeatsWithTheBodyAndPauseWaitsOnceWhileReading) {
    Write("f.seq", "..beginloop\nA\n..sleep 200\n..pause\n..endloop 3\n");
    Type("xyz");
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(sent, (Lines{"A", "A", "A"}));
    EXPECT_EQ(waits, std::vector<unsigned long>(6, 100));
    EXPECT_EQ(CountOnScreen("Durmiendo 200 mseg..\n"), 3);
    EXPECT_EQ(CountOnScreen("Presione una tecla para continuar la reproducción...\n"), 1);
    // The pause came before the loop ran: it sits ahead of the first banner.
    EXPECT_LT(Screen().find("continuar la reproducción"), Screen().find("Reproducción de loop"));
}

TEST_F(PlayLoopsTest, PauseGoesOnWithAnyKeyEscIncluded) {
    Write("f.seq", "..pause\nA\n");
    Type("\x1b");
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(sent, Lines{"A"});
}

TEST_F(PlayLoopsTest, EndloopWithoutALoopStopsThePlayback) {
    Write("f.seq", "A\n..endloop 2\nB\n");
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_EQ(sent, Lines{"A"});
}

TEST_F(PlayLoopsTest, TwentyLoopsNestButNotTwentyOne) {
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "..beginloop\n";
    twenty += "A\n";
    for (int i = 0; i < 20; ++i) twenty += "..endloop\n";
    Write("f.seq", twenty);
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(sent, Lines{"A"});

    Restart();
    InitPlaying();
    Write("f.seq", "..beginloop\n" + twenty);
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayLoopsTest, AHugeNestedCountIsRefusedInsteadOfFillingTheMemory) {
    Write("f.seq", "..beginloop\n..beginloop\nA\n..endloop -1\n..endloop\nB\n");
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(Screen().find("El loop excede de 1000000 líneas !!"), std::string::npos);
}

TEST_F(PlayLoopsTest, NegativeCountRunsUntilEsc) {
    Write("f.seq", "..beginloop\n..sleep 100\n..endloop -1\nB\n");
    escape_after_waits = 5;
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_EQ(waits.size(), 5u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayLoopsTest, NegativeCountRunsUntilAFailure) {
    Write("f.seq", "..beginloop\nA\n..endloop -1\n");
    failing_command = "A";
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_EQ(sent, Lines{"A"});
}

TEST_F(PlayLoopsTest, EscStopsBeforeTheNextCommandNotDuringASleep) {
    Write("f.seq", "A\n..sleep 300\nB\n");
    check_escape = true;
    escape_after_waits = 1;
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_EQ(TotalWait(), 300u);
    EXPECT_EQ(sent, Lines{"A"});
}

TEST_F(PlayLoopsTest, IncludedFileLinesJoinTheOpenLoop) {
    Write("f.seq", "..beginloop\nA\n..include sub.seq\n..endloop 2\n");
    Write("sub.seq", "B\n..sleep 100\n");
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(sent, (Lines{"A", "B", "A", "B"}));
    EXPECT_EQ(waits.size(), 2u);
}

}  // namespace
