// The real tallyterm on a pseudo-terminal, against the stand-in printer, a scripted converter or
// a scripted print server: it sends only what the operator asked for, and never reports a
// failure as success. Nested and self-including sequences, stopped sequences, answers without
// fields or longer than the buffers, "$" after a refused command, status answers (-9), a
// silent printer, a print server that keeps the console waiting, and files that would block.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console_test.h"
#include "console_under_test.h"
#include "print_server.h"
#include "pty_session.h"
#include "scripted_converter.h"
#include "stand_in.h"
#include "temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// A status answer as the print server sends it, and the same with its fields after the command
// byte as a printer sends it.
const std::string kServerAnswer = "0080" + kFS + "0600" + kFS + "0000" + kFS + "12345678";
const std::string kPrinterAnswer = kFS + "0080" + kFS + "0600" + kFS + "VIEJA";

class SafetyTest : public ConsoleTest {
  protected:
    SafetyTest() : ConsoleTest(120, 60) {}
    void SetUp() override {
        dir_.AddFolder("tmp");
        setenv("TMPDIR", (dir_.path() + "/tmp").c_str(), 1);
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    // Starts tallyterm on the stand-in's line with the 627 named and waits for the menu.
    void RunOnLine(std::vector<std::string> args) {
        args.insert(args.begin(), {"-p", sim_.LinePath(), "-m", kModel627});
        Run(args);
        ASSERT_TRUE(term_.WaitForText("Página 1/3", kQuick)) << term_.ScreenText();
    }
    // The menu is back (its page line; "Comando :" also heads every command's screen).
    void Menu() { Expect("Página 1/3"); }
    bool OnScreen(const std::string& text) const {
        return term_.ScreenText().find(text) != std::string::npos;
    }
    // The commands of the -s file, without their time stamps ("dd/mm-hh:mm:ss: ").
    Lines Saved(const std::string& name) const {
        Lines commands;
        const std::string text = dir_.Read(name);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            commands.push_back(text.substr(at + 16, end - at - 16));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return commands;
    }
};

TEST_F(SafetyTest, NestedAwkSendsTheCommandsOfBothScriptsInOrder) {
    // The inner output is longer than the outer one and starts in its middle.
    dir_.AddFile("outer.awk",
                 "BEGIN { for (i = 0; i < 12; i++) { if (i == 7) print \"..awk inner.awk\";"
                 " printf \"O%02d\\n\", i } }\n");
    dir_.AddFile("inner.awk", "BEGIN { for (i = 0; i < 40; i++) printf \"I%02d\\n\", i }\n");
    dir_.AddFile("main.seq", "..awk outer.awk\n*\n");
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-s", "cmds.txt"});
    Play("main.seq", kSlow);
    Expect("Secuencia ejecutada.");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);

    Lines expected;
    char command[8];
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; i == 7 && j < 40; ++j) {
            std::snprintf(command, sizeof command, "I%02d", j);
            expected.push_back(command);
        }
        std::snprintf(command, sizeof command, "O%02d", i);
        expected.push_back(command);
    }
    expected.push_back("*");
    EXPECT_EQ(Saved("cmds.txt"), expected);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path() + "/tmp")) << "the outputs are removed";
}

TEST_F(SafetyTest, AStoppedSequenceSaysWhereAndWhy) {
    struct Case {
        const char* file;
        std::string content;
        std::string end;
    };
    const Case cases[] = {
        {"loop.seq", "*\n..endloop\n*\n",
         "Secuencia detenida en loop.seq, línea 2: ..endloop sin ..beginloop."},
        {"long.seq", "*\n" + std::string(600, 'x') + "\n",
         "Secuencia detenida en long.seq, línea 2: línea de más de 511 caracteres."},
        // Three includes of itself would otherwise ask 3^10 times about the nesting depth.
        {"self.seq", "*\n..include self.seq\n..include self.seq\n..include self.seq\n",
         "Secuencia detenida en self.seq, línea 2: self.seq se incluye a sí mismo."},
    };
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-s", "cmds.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dir_.AddFile(c.file, c.content);
        Play(c.file);
        Expect(c.end);
        EXPECT_FALSE(OnScreen("Secuencia ejecutada.")) << term_.ScreenText();
        EXPECT_FALSE(OnScreen("Excede")) << term_.ScreenText();
        term_.Send(" ");
        Menu();
    }
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(Saved("cmds.txt"), (Lines{"*", "*", "*"}));
}

TEST_F(SafetyTest, TheCommandFileIsNeverPlayed) {
    dir_.AddFile("cmds.seq", "*\n");
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-s", "cmds.seq"});
    Play("cmds.seq");
    Expect("No se reproduce cmds.seq: es el archivo de comandos de -s");
    Expect("Secuencia detenida: cmds.seq es el archivo de comandos de -s.");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(dir_.Read("cmds.seq"), "*\n") << "nothing was sent";
}

TEST_F(SafetyTest, AnAnswerWithoutFieldsShowsNoStaleText) {
    ScriptedConverter converter({kPrinterAnswer, ""});
    Run({"-e", "-c", "127.0.0.1", "-r", std::to_string(converter.Port()), "-m", kModel627});
    Menu();
    term_.Send("1\r");
    Expect("VIEJA");
    term_.Send(" ");
    Menu();
    term_.Send("1\r");
    Expect("La respuesta no trae campos: ni estado ni datos.");
    EXPECT_FALSE(OnScreen("VIEJA")) << term_.ScreenText();
    EXPECT_FALSE(OnScreen("Status: [")) << term_.ScreenText();
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(converter.Commands(), (Lines{"*", "*"}));
}

TEST_F(SafetyTest, ClientDropsTheRestOfAnOversizedAnswer) {
    ScriptedPrintServer server({{kServerAnswer + kFS + std::string(1500, 'a')}, {kServerAnswer}});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Menu();
    term_.Send("1\r");
    Expect("La respuesta excede de 1023 bytes: se muestra cortada y se descarta el resto.");
    term_.Send(" ");
    Menu();
    term_.Send("1\r");
    Expect("Respuesta: [0080");
    Expect("12345678");
    Expect("Fiscal Status: [0600]");
    EXPECT_FALSE(OnScreen("aaaa")) << term_.ScreenText();
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(server.Requests(), (Lines{"*", "*"}));
}

// The first 1023 bytes of an oversized answer may hold the text of a keep-alive notice; its rest
// must still not be taken for the answer.
TEST_F(SafetyTest, AnOversizedAnswerWithNoticeTextIsCutNotSkipped) {
    ScriptedPrintServer server(
        {{kServerAnswer + kFS + "DC2" + std::string(1500, 'a')}, {kServerAnswer}});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Menu();
    term_.Send("1\r");
    Expect("La respuesta excede de 1023 bytes: se muestra cortada y se descarta el resto.");
    EXPECT_FALSE(OnScreen("Respuesta: [aaaa")) << term_.ScreenText();
    term_.Send(" ");
    Menu();
    term_.Send("1\r");
    Expect("Respuesta: [0080");
    Expect("12345678");
    EXPECT_FALSE(OnScreen("aaaa")) << term_.ScreenText();
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(server.Requests(), (Lines{"*", "*"}));
}

TEST_F(SafetyTest, DollarAfterARefusedCommandRepeatsTheLastGoodOne) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-s", "cmds.txt"});
    term_.Send("1\r");
    Expect("Presione 'D'");
    term_.Send(" ");
    Menu();
    // Customer data: four answers of 299 characters do not fit a command.
    term_.Send("s\r");
    Answer("Nombre ó Razón Social :", std::string(299, 'n'));
    Answer("C.U.I.T. ó Documento :", std::string(299, 'c'));
    Answer("'T' .... No Categorizado :", std::string(299, 'r'));
    Answer("' ' .... Documento no especificado :", std::string(299, 'q'));
    Answer("Domicilio Comercial (50 caracteres) :", "calle");
    Expect("El comando no cabe en 1023 bytes: no se envía.");
    term_.Send(" ");
    Menu();
    term_.Send("$\r");
    Expect("Ultimo Comando : [*]");
    Expect("Comando : Status Fiscal");
    Answer("para ejecutar 1 vez :", "");
    Expect("Presione 'D'");
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(Saved("cmds.txt"), (Lines{"*", "*"}));
}

TEST_F(SafetyTest, StatusAnswersAreAnswersEverywhere) {
    // Every command but a status request keeps the printer busy for one status answer (-9).
    dir_.AddFile("sell.seq",
                 "@" + kFS + "B" + kFS + "T\n" +                                         //
                     "B" + kFS + "Lapiz" + kFS + "1" + kFS + "10.00" + kFS + "21.00" +   //
                     kFS + "M" + kFS + "0" + kFS + "0" + kFS + "T\n" +                   //
                     "D" + kFS + "Efectivo" + kFS + "10.00" + kFS + "T" + kFS + "0\n" +  //
                     "E\n\xA1\n\xA1\n");
    ASSERT_TRUE(sim_.StartLine({"--printer", kModel627, "--statprn", "1"}));
    RunOnLine({"-s", "cmds.txt"});
    // Playback: the status requests answered with -9 do not stop it.
    Play("sell.seq", kSlow);
    Expect("Secuencia ejecutada.");
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Saved("cmds.txt").size(), 6u);
    // "$": every repetition of the status request is sent.
    term_.Send("V\r");
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Menu();
    term_.Send("$\r");
    Answer("para ejecutar 1 vez :", "3");
    Expect("Reproducción 3 de 3");
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Saved("cmds.txt").size(), 10u);
    // The tax detail asks again for each record the busy printer still owes.
    term_.Send("##\r");
    Expect("Ivas de Documentos Fiscales", kSlow);
    Expect("Total DF Calculado  :        10.00", kSlow);
    term_.Send(" ");
    Menu();
    EXPECT_EQ(Leave(), 0);
}

TEST_F(SafetyTest, EscEndsAnExchangeWithASilentPrinterAndTheNextCommandWorks) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--fault", "silence@1"}));
    RunOnLine({"-l", "trace.log"});
    term_.Send("1\r");
    Expect("Comando  : [*]");
    const auto start = std::chrono::steady_clock::now();
    term_.Send(kEsc);
    Menu();  // without a key wait: ESC was the key
    // Far from the library's own retries, which take the best part of a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    term_.Send("1\r");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
    const std::string trace = dir_.Read("trace.log");
    EXPECT_NE(trace.find("MandaPaquete retorna por aborción"), std::string::npos) << trace;
}

TEST_F(SafetyTest, EscEndsAnExchangeWithAPrinterThatKeepsSendingKeepAliveBytes) {
    // A keep-alive byte every 100 ms for half a minute: the link is never idle meanwhile.
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--delay", "30000", "--keepalive", "300"}));
    RunOnLine({"-l", "trace.log"});
    term_.Send("1\r");
    Expect("DC4 DC2 DC4");
    const auto start = std::chrono::steady_clock::now();
    term_.Send(kEsc);
    Menu();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Leave(), 0);
    const std::string trace = dir_.Read("trace.log");
    EXPECT_NE(trace.find("Llega un pedido de abortar"), std::string::npos) << trace;
}

TEST_F(SafetyTest, EscEndsAPrintServerThatKeepsSendingKeepAliveNotices) {
    ScriptedPrintServer server({Lines(400, "DC2"), {kServerAnswer}});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Menu();
    term_.Send("1\r");
    Expect("DC2 DC2 DC2");
    const auto start = std::chrono::steady_clock::now();
    term_.Send(kEsc);
    Menu();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    term_.Send("1\r");  // on a new connection
    Expect("Conectando con 127.0.0.1:");
    Expect("12345678");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(SafetyTest, ConsoleFilesNeverBlockAndAreRefusedAtStartUpWithTheirReason) {
    ASSERT_EQ(mkfifo((dir_.path() + "/pipe").c_str(), 0600), 0);
    dir_.AddFolder("folder");
    struct Case {
        std::vector<std::string> args;
        std::string text;
    };
    const Case cases[] = {
        {{"-l", "pipe"}, "Error abriendo pipe, errno 6\n(es una tubería con nombre que nadie lee"},
        {{"-s", "pipe"}, "Error abriendo pipe, errno 6\n(es una tubería con nombre que nadie lee"},
        {{"-s", "folder"}, "Error abriendo folder, errno 21\n(es una carpeta: indique un archivo)"},
        {{"-s", "no/hay/cmds.txt"},
         "Error abriendo no/hay/cmds.txt, errno 2\n(la carpeta no existe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> args = {"-p", dir_.path() + "/no-printer", "-m", kModel627};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Run(args);
        Expect(c.text);
        EXPECT_EQ(ExitStatus(term_.WaitForExit(kQuick)), 1) << term_.ScreenText();
    }
}

TEST_F(SafetyTest, ATimingLogThatWouldBlockIsReportedAndCommandsGoOn) {
    ASSERT_EQ(mkfifo((dir_.path() + "/cmdtime.log").c_str(), 0600), 0);
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-t"});
    term_.Send("1\r");
    Expect("Error abriendo cmdtime.log, errno 6");
    Expect("No se registran los tiempos de los comandos.");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    Menu();
    term_.Send("1\r");
    Expect("Tiempo   :");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

}  // namespace
