// The real tallyterm on a pseudo-terminal as a technician uses it, against the stand-in printer
// or a scripted print server: what the printer said reaches the screen. Refusals during a
// playback, awk that fails, mistyped directives, answers that hold the text DC2, failures that
// say why and stay on the screen, ESC during the model search, the status and detail views,
// and the screen at 80 columns, through tee and in a tall window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "console_test.h"
#include "console_under_test.h"
#include "print_server.h"
#include "pty_session.h"
#include "stand_in.h"
#include "temp_dir.h"

namespace {

using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

const std::string kServerAnswer = "0080" + kFS + "0600" + kFS + "0000" + kFS + "12345678";
// A command the 627 refuses while a ticket is open: opening another one.
const std::string kOpenTicket = "@" + kFS + "B" + kFS + "T";
const std::string kOpenTicketShown = "@∟B∟T";

class TechnicianTest : public ConsoleTest {
  protected:
    explicit TechnicianTest(unsigned int columns = 120, unsigned int rows = 50)
        : ConsoleTest(columns, rows) {}
    void SetUp() override {
        dir_.AddFolder("tmp");
        setenv("TMPDIR", (dir_.path() + "/tmp").c_str(), 1);
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    // Starts tallyterm on the stand-in's line with `model` named and waits for the menu.
    void RunOnLine(const std::string& model, std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"-p", sim_.LinePath(), "-m", model});
        Run(args);
        ASSERT_TRUE(term_.WaitForText("Página 1/", kSlow)) << term_.ScreenText();
    }
    // Plays with the waits of a loaded machine.
    void Play(const std::string& name, int timeout_ms = kSlow) {
        ConsoleTest::Play(name, timeout_ms);
    }
    bool OnScreen(const std::string& text) const {
        return term_.ScreenText().find(text) != std::string::npos;
    }
    // The screen row (from 1) whose text starts with `text`; 0 when none does.
    unsigned int RowStartingWith(const std::string& text) const {
        const Lines rows = term_.Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].compare(0, text.size(), text) == 0) return static_cast<unsigned int>(i + 1);
        }
        return 0;
    }
    // The last row that holds anything.
    std::string LastRow() const {
        const Lines rows = term_.Rows();
        for (std::size_t i = rows.size(); i > 0; --i) {
            if (rows[i - 1].find_first_not_of(' ') != std::string::npos) return rows[i - 1];
        }
        return "";
    }
    static long SecondsSince(Clock::time_point start) {
        return static_cast<long>(
            std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count());
    }
};

class NarrowTest : public TechnicianTest {
  protected:
    NarrowTest() : TechnicianTest(80, 24) {}
};

class TallWindowTest : public TechnicianTest {
  protected:
    TallWindowTest() : TechnicianTest(100, 40) {}
};

// --- Playback --------------------------------------------------------------------------------

TEST_F(TechnicianTest, PlaybackGoesOnPastARefusalAndListsItAtTheEnd) {
    dir_.AddFile("tickets.seq", kOpenTicket + "\n" + kOpenTicket + "\n*\n");
    ASSERT_TRUE(sim_.StartLine({"--printer", "627v100"}));
    RunOnLine(kModel627);
    Play("tickets.seq");
    Expect("Error: Comando invalido para el estado fiscal");
    Expect("Secuencia ejecutada.");
    Expect("Comandos rechazados por el impresor: 1");
    Expect("tickets.seq, línea 2: [" + kOpenTicketShown +
           "] Comando invalido para el estado fiscal");
    EXPECT_EQ(RowStartingWith("  tickets.seq, línea 1"), 0u) << "the first opening was accepted";
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, AwkThatFailsStopsThePlaybackAndItsMessagesAreShownAsText) {
    // The error message quotes the script's line, control bytes and all.
    dir_.AddFile("bad.awk", "BEGIN { print \"x\" \x1b]0;pwned\x07 }\n");
    dir_.AddFile("bad.seq", "..awk bad.awk\n*\n");
    dir_.AddFile("missing.seq", "*\n..awk missing.awk\n*\n");
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine(kModel627, {"-s", "cmds.txt"});

    Play("bad.seq");
    Expect("No se puede ejecutar awk con bad.awk (awk terminó con el código de error 2)");
    Expect("Mensajes de awk:\n  awk: ");
    Expect("Secuencia detenida en bad.seq, línea 1: no se puede ejecutar awk con bad.awk");
    EXPECT_FALSE(OnScreen("Secuencia ejecutada.")) << term_.ScreenText();
    EXPECT_EQ(term_.Output().find("\x1b]0;pwned"), std::string::npos) << "awk's bytes reach the "
                                                                         "terminal raw";
    term_.Send(" ");
    Expect("Página 1/3");

    Play("missing.seq");
    Expect("Secuencia detenida en missing.seq, línea 2: no se puede ejecutar awk con missing.awk");
    Expect("missing.awk");
    term_.Send(" ");
    Expect("Página 1/3");
    EXPECT_EQ(Leave(), 0);
    const std::string sent = dir_.Read("cmds.txt");
    EXPECT_EQ(sent.find('\n'), sent.size() - 1)
        << "only the command before the failing ..awk was sent: " << sent;
}

TEST_F(TechnicianTest, AMistypedDirectiveIsNamedAndIgnored) {
    dir_.AddFile("typo.seq", "..slep 3000\n*\n..inclde close.seq\n");
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine(kModel627);
    Play("typo.seq");
    Expect("Directiva desconocida en typo.seq, línea 1: ..slep 3000 (se ignora)");
    Expect("Directiva desconocida en typo.seq, línea 3: ..inclde close.seq (se ignora)");
    Expect("Secuencia ejecutada.");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

// --- Print server ----------------------------------------------------------------------------

TEST_F(TechnicianTest, APrintServerAnswerHoldingTheTextDC2IsTheAnswer) {
    ScriptedPrintServer server({{"DC4", kServerAnswer + kFS + "Linea DC2 de prueba"}});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Expect("Página 1/3");
    term_.Send("1\r");
    Expect("Respuesta: [0080∟0600∟0000∟12345678∟Linea DC2 de prueba]");
    Expect("Fiscal Status: [0600]");
    EXPECT_FALSE(OnScreen("Error esperando la respuesta")) << term_.ScreenText();
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, TallysimPrintServerFieldWithDC2IsTheAnswer) {
    ASSERT_TRUE(sim_.StartTcp({"--print-server", "--field", "Linea DC2 de prueba"}));
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(sim_.Port()), "-m", kModel627});
    Expect("Página 1/3");
    term_.Send("h\r");  // daily close X: no questions
    Expect("Linea DC2 de prueba]");
    Expect("Printer Status:");
    EXPECT_FALSE(OnScreen("Error esperando la respuesta")) << term_.ScreenText();
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

// --- Failures say why ------------------------------------------------------------------------

TEST_F(TechnicianTest, ASilentPrinterIsReportedWithTheWaitAndTheSendsAndAPlaybackStopInWords) {
    dir_.AddFile("one.seq", "*\n");
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--fault", "silence"}));
    RunOnLine(kModel627);
    term_.Send("1\r");
    Expect("Comando  : [*]");
    Expect("Comando  : [*]\n..", kSlow);  // the wait shows it is alive
    Expect("Error de comunicación con el impresor !", 2 * kSlow);
    Expect("; el comando se envió 3 veces: sin acuse de recibo del impresor (resultado -14).");
    Expect("Se esperó ");
    // Keys typed before the prompt shows are dropped as typed during the wait.
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Expect("Página 1/3");
    Play("one.seq", 2 * kSlow);
    Expect(
        "Secuencia detenida en one.seq, línea 1: falló el comando [*]: sin acuse de recibo del "
        "impresor (resultado -14).");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, EscapedCommandLineStaysOnTheRedrawnMenu) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--fault", "silence@1"}));
    RunOnLine(kModel627);
    term_.Send("1\r");
    Expect("Comando  : [*]");
    term_.Send(kEsc);
    Expect("Página 1/3");
    Expect("Comando interrumpido con ESC.");
    EXPECT_GT(RowStartingWith("Comando interrumpido con ESC."), RowStartingWith(" c - Cierre"))
        << term_.ScreenText();
    term_.Send("1\r");  // the next key takes it away
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    Expect("Página 1/3");
    EXPECT_FALSE(OnScreen("Comando interrumpido con ESC.")) << term_.ScreenText();
    EXPECT_EQ(Leave(), 0);
}

TEST_F(NarrowTest, AWrongOptionIsNamedAndItsReasonIsOnTheLastLine) {
    struct Case {
        Lines args;
        std::string reason;
    };
    const Case cases[] = {
        {{"-p"}, "a la opción -p le falta su argumento"},
        {{"-x", "-p", "1"}, "opción desconocida: -x"},
        {{"-k", "-c", "127.0.0.1", "-r", "99999"},
         "el argumento de -r debe ser un número de 1 a 65535: \"99999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PtySession term(80, 24);
        term.Start(kTallyterm, c.args, dir_.path());
        EXPECT_EQ(ExitStatus(term.WaitForExit(kQuick)), 1);
        const std::string& output = term.Output();
        const std::size_t first = output.find(c.reason);
        const std::size_t usage = output.find("Opciones generales :");
        ASSERT_NE(first, std::string::npos) << output;
        EXPECT_LT(first, usage) << "named before the usage text";
        EXPECT_NE(output.rfind(c.reason), first) << "and again after it";
        const Lines rows = term.Rows();
        std::string last;
        for (const std::string& row : rows) {
            if (row.find_first_not_of(' ') != std::string::npos) last = row;
        }
        EXPECT_NE(last.find(c.reason), std::string::npos) << term.ScreenText();
    }
}

TEST_F(TechnicianTest, AConverterSearchWithoutEpsonFramingSuggestsMinusZ) {
    ASSERT_TRUE(sim_.StartTcp({"--epson", "--model", kVersion627}));
    Run({"-e", "-c", "127.0.0.1", "-r", std::to_string(sim_.Port())});
    Expect("El controlador fiscal NO fue encontrado !", 3 * kSlow);
    Expect("No se probó el modo Epson: si el impresor lo usa, pruebe con -z.");
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kQuick)), 1);
}

TEST_F(TechnicianTest, ASpeedOtherThanThePrintersSaysOnlyTheLocalPortChanges) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine(kModel627, {"-b", "19200"});
    Expect(
        "-b cambia solo la velocidad del puerto local (9600 -> 19200 baudios):\n"
        "el impresor ya debe estar a 19200 baudios.");
    Expect("19200 Baudios");
    EXPECT_EQ(Leave(), 0);
}

// --- ESC during the model search -------------------------------------------------------------

TEST_F(TechnicianTest, EscStopsTheModelSearchAtOnceAndSaysSo) {
    struct Case {
        const char* name;
        bool tcp;
    };
    for (const Case c : {Case{"converter", true}, Case{"serial line", false}}) {
        SCOPED_TRACE(c.name);
        StandIn silent(dir_.path());
        PtySession term(100, 50);
        if (c.tcp) {
            ASSERT_TRUE(silent.StartTcp({"--fault", "silence"}));
            term.Start(kTallyterm, {"-e", "-c", "127.0.0.1", "-r", std::to_string(silent.Port())},
                       dir_.path());
        } else {
            ASSERT_TRUE(silent.StartLine({"--fault", "silence"}));
            term.Start(kTallyterm, {"-p", silent.LinePath()}, dir_.path());
        }
        ASSERT_TRUE(term.WaitForText("Buscando controlador fiscal .", kSlow)) << term.ScreenText();
        ASSERT_TRUE(term.WaitForRawMode());
        const auto start = Clock::now();
        term.Send(kEsc);
        EXPECT_TRUE(term.WaitForText("Búsqueda del controlador fiscal detenida con ESC.", kQuick))
            << term.ScreenText();
        EXPECT_EQ(ExitStatus(term.WaitForExit(kQuick)), 1);
        // The exchanges of the search take 7 to 12 s; a wait slice is a fifth of a second.
        EXPECT_LT(SecondsSince(start), 5);
        silent.Stop();
    }
}

// --- Status and detail views -----------------------------------------------------------------

TEST_F(TechnicianTest, ABusyPrinterIsWaitedForAndTheCommandStaysOnScreen) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--statprn", "2"}));
    RunOnLine(kModel627);
    term_.Send("h\r");  // daily close X
    Expect("Impresor Ocupado");
    Expect("El impresor está procesando el comando");
    EXPECT_FALSE(OnScreen("condición de error")) << term_.ScreenText();
    term_.Send("a");
    Expect("Consulta : [í]", kSlow);
    Expect("Respuesta: [", kSlow);  // the status request's answer is drawn a moment later
    const unsigned int command_row = RowStartingWith("Comando  : [");
    ASSERT_GT(command_row, 0u) << term_.ScreenText();
    EXPECT_EQ(term_.Rows()[command_row - 1].find("í"), std::string::npos)
        << "the command's own line, not the status request: " << term_.ScreenText();
    EXPECT_EQ(RowStartingWith("Consulta : [í]"), command_row + 1);
    EXPECT_GT(RowStartingWith("Respuesta: ["), command_row + 1);
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, DetailViewsShowTheDataOrSayWhatIsMissing) {
    ASSERT_TRUE(sim_.StartLine({"--printer", "mr300ve"}));
    RunOnLine("mr300ve");
    term_.Send("1\r");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("D");
    Expect("Número de último documento fiscal =");
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Expect("Página 1/");
    term_.Send("##\r");
    Expect("El detalle de IVAs (##) no es");  // Venezuela: not an Argentine printer
    term_.Send("zz\r");
    Expect("\"zz\" no es un comando de este modelo (# lista sus comandos).");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, TaxDetailOfAModelThatGivesNoneSaysSo) {
    ASSERT_TRUE(sim_.StartLine({"--printer", "6000v100"}));
    RunOnLine("6000v100");
    term_.Send("##\r");
    Expect("Detalle de IVAs del último documento");
    Expect("El impresor no informó IVAs del último documento", kSlow);
    term_.Send(" ");
    Expect("Página 1/");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, PanamanianPrinterSaysTheTaxDetailIsNotAvailable) {
    ASSERT_TRUE(sim_.StartLine({"--printer", "60880pav100"}));
    RunOnLine("60880pav100");
    term_.Send("##\r");
    Expect("El detalle de IVAs (##) no está disponible para este modelo.");
    EXPECT_EQ(Leave(), 0);
}

// --- Screen ----------------------------------------------------------------------------------

TEST_F(NarrowTest, TheRecordingNoticeFitsEightyColumns) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine(kModel627);
    term_.Send("R\r");
    Answer("Nombre del archivo a grabar :", "grabada.seq");
    Expect("Grabando secuencia en \"grabada.seq\".");
    Expect("Los comandos no se envían; S termina la grabación.");
    term_.Send("S\r");
    Expect("Secuencia programada.");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(NarrowTest, KeepAliveMarksWrapBetweenWordsAndTheTimingLineStandsAlone) {
    // Thirty keep-alive bytes: more marks than one 80-column line holds, and a last line that
    // they fill only half.
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627, "--delay", "2000", "--keepalive", "30"}));
    RunOnLine(kModel627, {"-t"});
    term_.Send("1\r");
    Expect("Tiempo   :", kSlow);
    ASSERT_GT(RowStartingWith("Tiempo   : "), 0u) << term_.ScreenText();
    for (const std::string& row : term_.Rows()) {
        if (row.find("DC") == std::string::npos) continue;
        EXPECT_EQ(row.find("Tiempo"), std::string::npos) << row;
        // Marks of four characters from column 1: a cut one would leave "D" or "DC" at the end.
        const std::size_t end = row.find_last_not_of(' ');
        ASSERT_GE(end, 2u) << row;
        EXPECT_TRUE(row.compare(end - 2, 3, "DC4") == 0 || row.compare(end - 2, 3, "DC2") == 0 ||
                    row[end] == '.')
            << row;
    }
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TechnicianTest, ThroughTeeThePromptIsShownOnceAndKeysAreEchoedAsTyped) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    term_.Start("/bin/sh",
                {"-c", "'" + kTallyterm + "' -p '" + sim_.LinePath() + "' -m " + kModel627 +
                           " | tee salida.log"},
                dir_.path());
    Expect("Página 1/3", kSlow);
    Expect("Comando : ");
    EXPECT_FALSE(OnScreen("Comando: Comando :")) << term_.ScreenText();
    term_.Send("1");
    Expect("Comando : 1");  // before Enter
    term_.Send("\r");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    term_.Send(kEsc);
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kQuick)), 0);
    EXPECT_NE(dir_.Read("salida.log").find("Comando : 1\n"), std::string::npos)
        << dir_.Read("salida.log");
}

TEST_F(TallWindowTest, ThePromptIsOnTheWindowsLastRow) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine(kModel627);
    Expect("Comando : ");
    // Rows are read without their trailing blanks.
    EXPECT_EQ(RowStartingWith("Comando :"), 40u) << term_.ScreenText();
    EXPECT_EQ(Leave(), 0);
}

}  // namespace
