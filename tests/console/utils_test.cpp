// Questions, key waits, shown lines and the timing log, over the scripted keyboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/console.h"
#include "temp_dir.h"
#include "utils.h"

namespace {

class UtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { Console::CaptureOutput(80, 10); }
    void TearDown() override { Console::ResetTestSeam(); }
};

TEST_F(UtilsTest, AskReturnsTheAnswerAndItsLength) {
    Console::ScriptInput("12,50\r");
    int len = -1;
    const char* answer = Ask("Precio: ", &len, 0);
    EXPECT_STREQ(answer, "12,50");
    EXPECT_EQ(len, 5);
    EXPECT_EQ(Console::CapturedScreen()[0], "Precio: 12,50");
}

TEST_F(UtilsTest, AskWithNewLineAsksOnTheNextRow) {
    ShowLine("Encabezado");
    Console::ScriptInput("x\r");
    int len = 0;
    Ask("Cantidad: ", &len, 1);
    const auto rows = Console::CapturedScreen();
    EXPECT_EQ(rows[0], "Encabezado");
    EXPECT_EQ(rows[1], "Cantidad: x");
}

TEST_F(UtilsTest, AskCutsLongAnswersAt299Characters) {
    Console::CaptureOutput(500, 10);  // one row holds the whole answer
    std::string typed;
    for (int i = 0; i < 400; ++i) typed += static_cast<char>('a' + i % 26);
    Console::ScriptInput(typed + "\r");
    int len = 0;
    const char* answer = Ask("", &len, 0);
    EXPECT_EQ(len, 299);
    EXPECT_EQ(std::string(answer), typed.substr(0, 299));
}

TEST_F(UtilsTest, AskOnANarrowWindowJoinsTheRows) {
    Console::CaptureOutput(20, 30);
    const std::string typed(250, '7');
    Console::ScriptInput(typed + "\r");
    int len = 0;
    EXPECT_EQ(std::string(Ask("Importe: ", &len, 0)), typed);
    EXPECT_EQ(len, 250);
}

TEST_F(UtilsTest, EscAndEndOfInputThrowAndLeaveTheLengthAlone) {
    for (const std::string keys : {"abc\x1b", "abc"}) {
        Console::ResetTestSeam();
        Console::ScriptInput(keys);
        int len = 77;
        EXPECT_THROW(Ask("Nombre: ", &len, 1), ESCPressedException);
        EXPECT_EQ(len, 77);
    }
}

TEST_F(UtilsTest, AnswerKeepsCodePage850Bytes) {
    Console::ScriptInput(
        "Jos\xc3\xa9 Pe\xc3\xb1"
        "a\r");
    int len = 0;
    EXPECT_STREQ(Ask("Nombre: ", &len, 0),
                 "Jos\x82 Pe\xa4"
                 "a");
    EXPECT_EQ(len, 9);
    // Shown as UTF-8, one character each.
    EXPECT_EQ(Console::CapturedScreen()[0],
              "Nombre: Jos\xc3\xa9 Pe\xc3\xb1"
              "a");
}

TEST_F(UtilsTest, ShowLineShowsAndCounts) {
    EXPECT_EQ(ShowLine(nullptr), 0);
    EXPECT_EQ(Console::CapturedOutput(), "");
    EXPECT_EQ(ShowLine("Respuesta: [%s] %d\n", "ok", 5), 18);
    // Data bytes of code page 850 and UTF-8 texts of the sources both show correctly.
    ShowLine("Reproducci\xc3\xb3n %s\n", "\xa4");
    Echo('!');
    EXPECT_EQ(Console::CapturedScreenText(), "Respuesta: [ok] 5\nReproducci\xc3\xb3n \xc3\xb1\n!");
    // Longer than the buffer: cut, never overrun.
    const std::string huge(3000, 'h');
    EXPECT_EQ(ShowLine("%s", huge.c_str()), 1999);
}

TEST_F(UtilsTest, WaitKeyShowsTheTextAndReturnsTheKey) {
    Console::ScriptInput("d");
    EXPECT_EQ(WaitKey("\nPresione una tecla para continuar..."), 'd');
    EXPECT_EQ(Console::CapturedScreenText(), "\nPresione una tecla para continuar...");
    Console::ScriptInput("\x1b");
    EXPECT_EQ(WaitKey(nullptr), 27);
}

TEST_F(UtilsTest, ScreenControlsWhileCapturing) {
    ShowLine("abcdef");
    Console::GotoXY(3, 2);
    ShowLine("X");
    Console::GotoCol(1);
    ShowLine("Y");
    Console::GotoXY(4, 1);
    Console::ClearEOL();
    EXPECT_EQ(Console::CapturedScreenText(), "abc\nY X");
    ClearScreen();
    EXPECT_EQ(Console::CapturedScreenText(), "");
    unsigned int w = 0, h = 0;
    ASSERT_TRUE(Console::GetConsoleSize(w, h));
    EXPECT_EQ(w, 80u);
    EXPECT_EQ(h, 10u);
}

TEST_F(UtilsTest, TimingLogIsEmptiedOnceThenAppended) {
    TempDir dir;
    dir.AddFile("cmdtime.log", "old line of an earlier run\r\n");
    dir.Enter();
    LogTime(125, "*");
    LogTime(7,
            "\x1c"
            "abc");
    EXPECT_EQ(dir.Read("cmdtime.log"),
              "125      msec [*]\r\n7        msec [\x1c"
              "abc]\r\n");
    EXPECT_EQ(Console::CapturedScreenText(), "Tiempo   : 125 ms\nTiempo   : 7 ms");
}

// The first LogTime of a run decides: a log that cannot be created is said once and never
// tried again.
// Runs in a child process, since the decision lasts for the process.
void LogTimeWithoutALogFile() {
    TempDir dir;
    dir.AddFolder("cmdtime.log");  // a folder where the file should be
    dir.Enter();
    Console::CaptureOutput(80, 10);
    LogTime(5, "a");  // nothing logged, the reason shown instead of the time
    const bool first_explained =
        Console::CapturedScreenText() ==
        "Error abriendo cmdtime.log, errno 21\n(es una carpeta: indique un archivo)\n"
        "No se registran los tiempos de los comandos.";
    Console::CaptureOutput(80, 10);
    LogTime(6, "b");  // shown, still not logged
    const bool second_shown = Console::CapturedScreenText() == "Tiempo   : 6 ms";
    std::exit(first_explained && second_shown ? 0 : 1);
}

TEST(LogTimeFailure, ALogThatCannotBeCreatedDisablesLoggingButNotTheTimes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LogTimeWithoutALogFile(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
