// The operator's side: recording a sequence, and the playback dialog with its file-name
// prompt, repetitions and end message.
#include <string>
#include <vector>

#include "console/history.h"
#include "play.h"
#include "sequence_fixture.h"
#include "state.h"
#include "utils.h"

namespace {

using Lines = std::vector<std::string>;

class PlayDialogTest : public SequenceTest {};

TEST_F(PlayDialogTest, RecordingWritesEachCommandOnALine) {
    Type("grabada.seq\r");
    ProgramSequence();
    ASSERT_EQ(Programming, 1);
    AddSequenceLine("*");
    AddSequenceLine(
        "b\x1c"
        "Caf\x82\x1c"
        "1.5  ");
    Type("x");
    PlaySequence();  // chosen while recording: ends the recording
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Screen().find("\nSecuencia programada. Presione una tecla para continuar...\n"),
              std::string::npos);
    EXPECT_EQ(dir_.Read("grabada.seq"),
              "*\nb\x1c"
              "Caf\x82\x1c"
              "1.5  \n");
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayDialogTest, AnExistingFileIsOverwrittenOnlyWhenConfirmed) {
    Write("viejo.seq", "viejo\n");
    Type("viejo.seq\rn");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Screen().find("El Archivo viejo.seq ya existe, desea sobre-escribirlo ? (s/n) "),
              std::string::npos);
    EXPECT_EQ(dir_.Read("viejo.seq"), "viejo\n");

    Type("viejo.seq\rS");
    ProgramSequence();
    EXPECT_EQ(Programming, 1);
    AddSequenceLine("nuevo");
    Type("x");
    PlaySequence();
    EXPECT_EQ(dir_.Read("viejo.seq"), "nuevo\n");
}

TEST_F(PlayDialogTest, AFileThatCannotBeCreatedLeavesRecordingOff) {
    Type("no/hay/carpeta.seq\r");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Screen().find("No se puede Abrir el Archivo \"no/hay/carpeta.seq\"\n"
                            "Presione una tecla para continuar...\n"),
              std::string::npos);
}

TEST_F(PlayDialogTest, AnOverlongCommandIsNotRecorded) {
    Type("f.seq\r");
    ProgramSequence();
    AddSequenceLine(std::string(511, 'a').c_str());
    AddSequenceLine(std::string(600, 'b').c_str());
    Type("x");
    PlaySequence();
    EXPECT_EQ(dir_.Read("f.seq"), std::string(511, 'a') + "\n");
    EXPECT_NE(Screen().find("El comando tiene más de 511 caracteres: no se graba en la secuencia"),
              std::string::npos);
}

TEST_F(PlayDialogTest, PlaysTheFileTheGivenNumberOfTimes) {
    Write("s.seq", "A\nB\n");
    Type("s.seq\r2\rx");
    PlaySequence();
    EXPECT_EQ(sent, (Lines{"A", "B", "A", "B"}));
    const std::string dashes = "--------------------------------------------------- \n";
    const std::string screen = Screen();
    EXPECT_NE(screen.find(dashes + "Reproducción de 's.seq' (1 de 2)\n" + dashes),
              std::string::npos);
    EXPECT_NE(screen.find(dashes + "Reproducción de 's.seq' (2 de 2)\n" + dashes),
              std::string::npos);
    EXPECT_NE(screen.find("\nSecuencia ejecutada.\nPresione una tecla para continuar...\n"),
              std::string::npos);
    EXPECT_EQ(Playing, 0);
}

TEST_F(PlayDialogTest, OneRepetitionByDefaultWithoutBanner) {
    Write("s.seq", "A\n");
    Type("s.seq\r\rx");
    PlaySequence();
    EXPECT_EQ(sent, Lines{"A"});
    EXPECT_EQ(CountOnScreen("Reproducción de"), 0);
}

TEST_F(PlayDialogTest, ZeroRepetitionsShowOnlyTheEndMessage) {
    Write("s.seq", "A\n");
    Type("s.seq\r0\rx");
    PlaySequence();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(CountOnScreen("\nSecuencia ejecutada.\n"), 1);
}

TEST_F(PlayDialogTest, AFailureEndsTheRepetitions) {
    Write("s.seq", "A\nF\nB\n");
    failing_command = "F";
    Type("s.seq\r5\rx");
    PlaySequence();
    EXPECT_EQ(sent, (Lines{"A", "F"}));
    EXPECT_EQ(CountOnScreen("\nSecuencia ejecutada.\n"), 0);
    EXPECT_EQ(CountOnScreen("\nSecuencia detenida en s.seq, línea 2: falló el comando [F]: "
                            "error de comunicación (resultado -4).\n"),
              1);
}

TEST_F(PlayDialogTest, EveryStopSaysWhereAndWhy) {
    struct Case {
        const char* name;
        std::string file;
        std::string end;
    };
    std::string twenty_one_loops;
    for (int i = 0; i < 21; ++i) twenty_one_loops += "..beginloop\n";
    const Case cases[] = {
        {"endloop without a loop", "A\n..endloop\nB\n",
         " en s.seq, línea 2: ..endloop sin ..beginloop."},
        {"too many loops", twenty_one_loops, " en s.seq, línea 21: más de 20 loops anidados."},
        {"a line too long", "A\n\n" + std::string(600, 'x') + "\n",
         " en s.seq, línea 3: línea de más de 511 caracteres."},
        {"a failing command inside a loop", "..beginloop\nA\nF\n..endloop 2\n",
         " en s.seq, línea 4: falló el comando [F]: error de comunicación (resultado -4)."},
        {"a loop never closed", "..beginloop\nA\n",
         ": ..beginloop sin ..endloop: sus líneas no se enviaron."},
    };
    failing_command = "F";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Write("s.seq", c.file);
        Type("s.seq\r\rx");
        PlaySequence();
        EXPECT_EQ(CountOnScreen("\nSecuencia ejecutada.\n"), 0);
        EXPECT_EQ(CountOnScreen("\nSecuencia detenida" + c.end + "\n"), 1) << Screen();
    }
}

TEST_F(PlayDialogTest, LoopStateIsResetOncePerPlayback) {
    // The file ends inside an open loop: what it collected waits for the next repetition.
    Write("s.seq", "..beginloop\nA\n");
    Type("s.seq\r2\rx");
    PlaySequence();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(LoopMode);
    Write("t.seq", "B\n");
    Type("t.seq\r\rx");
    PlaySequence();
    EXPECT_EQ(sent, Lines{"B"});
    EXPECT_FALSE(LoopMode);
}

TEST_F(PlayDialogTest, MissingFileReturnsToTheMenu) {
    dir_.AddFolder("carpeta");
    for (const char* name : {"nada.seq", "carpeta"}) {
        SCOPED_TRACE(name);
        Restart();
        Type(std::string(name) + "\rx");
        PlaySequence();
        EXPECT_NE(Screen().find("\n\nNo existe el archivo " + std::string(name) +
                                ". Presione una tecla para continuar...\n"),
                  std::string::npos);
        EXPECT_EQ(CountOnScreen("Ingrese Numero de repeticiones"), 0);
    }
}

TEST_F(PlayDialogTest, EscAtTheFileNameReturnsAndEscAtTheCountThrows) {
    Write("s.seq", "A\n");
    Type("s.s\x1b");
    PlaySequence();
    EXPECT_EQ(CountOnScreen("Ingrese Numero"), 0);
    Type("s.seq\r\x1b");
    EXPECT_THROW(PlaySequence(), ESCPressedException);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Playing, 0);
}

TEST_F(PlayDialogTest, TheNamePromptCompletesWithTabAndRecallsEarlierNames) {
    Write("secuencia.seq", "A\n");
    Write("otra.seq", "B\n");
    Type("sec\t\r\rx");
    PlaySequence();
    EXPECT_EQ(sent, Lines{"A"});
    const Console::History::Parameters& p = Console::History::GetParameters();
    EXPECT_FALSE(p.PrintPartialMatches);
    EXPECT_FALSE(p.AddSeparatorAfterMatch);
    EXPECT_TRUE(p.HistoryLinesEnabled);

    Type("\x1b[A\r\rx");  // Up: the name given before
    PlaySequence();
    EXPECT_EQ(sent, (Lines{"A", "A"}));
}

TEST_F(PlayDialogTest, ShowsTheTipsBeforeThePrompt) {
    Type("\x1b");
    PlaySequence();
    EXPECT_EQ(
        Screen().rfind("\nTIPS:\n\n"
                       "1. TAB autocompleta archivos o carpetas tipeando sus primeros caracteres.\n"
                       "2. Se puede entrar en las carpetas tipeando '\\' o '/' y luego TAB para "
                       "navegar.\n"
                       "3. Las flechas hacia arriba o abajo recuperan comandos previamente "
                       "ejecutados.\n\n",
                       0),
        0u);
}

}  // namespace
