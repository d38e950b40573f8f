// Building commands and showing answers, in-process: keys scripted and the screen captured
// through the console's test seam; the command file of -s shows the bytes built.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cmds.h"
#include "console.h"
#include "modelos.h"
#include "sending.h"
#include "state.h"
#include "temp_dir.h"
#include "utils.h"

namespace {

class SendingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetConsoleState();
        Version = GetVersionCF("627v100");
        SaveCommands = 1;
        std::snprintf(CommandsFile, sizeof CommandsFile, "%s/cmds.txt", dir_.path().c_str());
        Programming = 1;  // recorded, not sent: no link needed
        Console::CaptureOutput(100, 40);
    }
    void TearDown() override {
        Console::ResetTestSeam();
        ResetConsoleState();
    }
    // The commands written to the command file, without their time stamps.
    std::vector<std::string> Saved() const {
        std::vector<std::string> commands;
        const std::string text = dir_.Read("cmds.txt");
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            // "dd/mm-hh:mm:ss: " is 16 characters.
            commands.push_back(line.size() >= 16 ? line.substr(16) : line);
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return commands;
    }

    TempDir dir_;
};

int WriteMarker(unsigned char, char* buffer, int room) {
    return std::snprintf(buffer, static_cast<std::size_t>(room), "%s", "\xF4");
}

// An action that ignores its room would overrun; this one fills exactly what it is given.
int FillRoom(unsigned char, char* buffer, int room) {
    std::memset(buffer, 'x', static_cast<std::size_t>(room - 1));
    buffer[room - 1] = '\0';
    return room - 1;
}

const Formatos kTwoPrompts[] = {
    {"Tipo : ", nullptr, nullptr},
    {"Monto : ", "%08s", nullptr},
    {nullptr, nullptr, nullptr},
};
const Formatos kActionOnly[] = {
    {"", nullptr, WriteMarker},
    {"Texto : ", nullptr, WriteMarker},
    {nullptr, nullptr, nullptr},
};
const Formatos kFillsBuffer[] = {
    {"", nullptr, FillRoom},
    {nullptr, nullptr, nullptr},
};

TEST_F(SendingTest, BuildsCodeFieldsAndTailExactly) {
    // Keys typed ahead of a send are dropped by its ESC check: each command gets its own.
    Console::ScriptInput("B\r42\r");
    EXPECT_EQ(MakeCommand(0x40, kTwoPrompts, "\x1cT", nullptr), 0);
    Console::ScriptInput("hola\r");
    EXPECT_EQ(MakeCommand(0x41, kActionOnly, nullptr, nullptr), 0);
    EXPECT_EQ(MakeCommand(0x45, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(MakeCommand(0x46, nullptr, "\x1cZ", nullptr), 0);
    const std::vector<std::string> expected = {
        "@\x1c"
        "B\x1c"
        "      42\x1cT",          // typed as is; format applied; tail
        "A\x1c\xF4\x1c\xF4hola",  // action alone; action then the typed text
        "E",                      // no fields, no tail: the code alone
        "F\x1cZ",
    };
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(UltimoComando, CommandBuff);
}

TEST_F(SendingTest, CommandLongerThanTheBufferIsNotSent) {
    Console::ScriptInput(" ");  // the key that closes the message
    EXPECT_EQ(MakeCommand(0x41, kFillsBuffer, "\x1cTAIL", nullptr), -1);
    EXPECT_NE(Console::CapturedScreenText().find("no se envía"), std::string::npos);
    EXPECT_FALSE(dir_.Read("cmds.txt").size() > 0);
    EXPECT_EQ(UltimoComando, nullptr);
}

TEST_F(SendingTest, LongTypedValuesAreRefusedWithoutTouchingTheLastCommand) {
    std::string keys;
    for (int i = 0; i < 5; ++i) keys += std::string(290, 'a') + "\r";
    Console::ScriptInput(keys + " ");
    const Formatos five[] = {{"a", nullptr, nullptr}, {"b", nullptr, nullptr},
                             {"c", nullptr, nullptr}, {"d", nullptr, nullptr},
                             {"e", nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    EXPECT_EQ(MakeCommand(0x42, five, nullptr, nullptr), -1);
    // The cut command goes nowhere: not to the printer, and not to "$" either.
    EXPECT_EQ(std::strlen(CommandBuff), 0u);
    EXPECT_EQ(UltimoComando, nullptr);
}

const char* const kNames[] = {"Primero", "", "Tercero", nullptr};

TEST_F(SendingTest, DetailShowsNamedNonEmptyFieldsOnly) {
    Programming = 0;
    Console::ScriptInput(" ");
    char answer[] =
        "0080\x1c"
        "0600\x1c"
        "uno\x1c"
        "dos\x1c\x1c"
        "cuatro";
    VerRespuesta("\x41", answer, const_cast<const char**>(kNames));
    const std::string screen = Console::CapturedScreenText();
    EXPECT_NE(screen.find("Primero = uno"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("dos"), std::string::npos);      // its name is empty
    EXPECT_EQ(screen.find("Tercero"), std::string::npos);  // its field is empty
    EXPECT_EQ(screen.find("cuatro"), std::string::npos);   // beyond the names
    // The answer is still whole for what follows.
    EXPECT_EQ(std::string(answer, sizeof answer - 1),
              "0080\x1c"
              "0600\x1c"
              "uno\x1c"
              "dos\x1c\x1c"
              "cuatro");
}

TEST_F(SendingTest, StatusAnswerWithoutDataFieldsExplainsNothingItDidNotReceive) {
    Programming = 0;
    Console::ScriptInput(" ");
    const char answer[] =
        "0080\x1c"
        "0600";
    VerRespuesta("*", answer, const_cast<const char**>(kNames));
    const std::string screen = Console::CapturedScreenText();
    EXPECT_NE(screen.find("<No hay mensaje disponible para éste estado>"), std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("no formateada"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("no hay un documento abierto"), std::string::npos) << screen;
}

TEST_F(SendingTest, ShortStatusAnswerReadsMissingDigitsAsZero) {
    char answer[FISCAL_BUFFER_SIZE] = "00";
    std::memset(answer + 3, 'F', 20);  // what lies beyond the end must not count
    CheckStatus(answer);
    EXPECT_EQ(PrinterStatus, 0);
    EXPECT_EQ(FiscalStatus, 0);
}

TEST_F(SendingTest, UnsupportedSpeedListsTheEightSpeeds) {
    EXPECT_EQ(SetNewBaud(Version, 14400, 0), -1);
    EXPECT_NE(Console::CapturedScreenText().find(
                  "Velocidades posibles:\n9600 115200 57600 38400 19200 4800 2400 1200"),
              std::string::npos)
        << Console::CapturedScreenText();
}

TEST_F(SendingTest, ProtocolKeyTwiceRestoresTheProtocol) {
    const int before = FlagNewProtocol;
    NewProtocol();
    EXPECT_NE(FlagNewProtocol, before);
    NewProtocol();
    EXPECT_EQ(FlagNewProtocol, before);
}

}  // namespace
