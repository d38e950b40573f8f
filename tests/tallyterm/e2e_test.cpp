// The real tallyterm on a pseudo-terminal against the stand-in printer tallysim (serial line,
// converter) or a scripted print server (network client): what the operator sees, the bytes
// that reach the printer, the files of -s, -t and -l, and how the program ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "console_test.h"
#include "console_under_test.h"
#include "print_server.h"
#include "pty_session.h"
#include "stand_in.h"
#include "temp_dir.h"

namespace {

const std::string kPageUp = "\x1b[5~";
const std::string kPageDown = "\x1b[6~";

class TallytermTest : public ConsoleTest {
  protected:
    TallytermTest() : ConsoleTest(100, 120) {}  // tall enough for the whole usage text
    // Starts tallyterm on the stand-in's line with a named model and waits for the menu.
    void RunOnLine(std::vector<std::string> args) {
        args.insert(args.begin(), {"-p", sim_.LinePath()});
        Run(args);
        ASSERT_TRUE(term_.WaitForText("Comando :", kQuick)) << term_.ScreenText();
    }
    std::string File(const std::string& name) const { return dir_.Read(name); }
};

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST_F(TallytermTest, FindsThePrinterAtItsSpeedAndIdentifiesItByItsVersion) {
    ASSERT_TRUE(sim_.StartLine({"--baud", "115200", "--model", kVersion627}));
    Run({"-p", sim_.LinePath(), "-l", "trace.log", "-v"});
    Expect("Controlador fiscal detectado a 115200 baudios", kSlow);
    Expect("Version : " + kVersion627);
    Expect("115200 Baudios", kSlow);
    Expect("Imp: " + kVersion627);
    EXPECT_EQ(Leave(), 0);
    const std::string trace = File("trace.log");
    // The console's own trace lines and the library's share the file.
    EXPECT_NE(trace.find(": Buscando controlador fiscal..."), std::string::npos) << trace;
    EXPECT_NE(trace.find(": * Probando velocidad 115200"), std::string::npos) << trace;
    EXPECT_NE(trace.find(": Controlador fiscal detectado a 115200 baudios"), std::string::npos);
    EXPECT_NE(trace.find("OpenComFiscal"), std::string::npos);
}

TEST_F(TallytermTest, FindsAnEpsonStylePrinterAndStaysInEpsonMode) {
    ASSERT_TRUE(sim_.StartLine({"--epson", "--model", kVersion627}));
    Run({"-p", sim_.LinePath()});
    Expect("Controlador fiscal detectado a 9600 baudios", kSlow);
    Expect("Imp: " + kVersion627, kSlow);
    term_.Send("1\r");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TallytermTest, PageKeysTurnTheMenuWithinItsPages) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627});
    Expect("Página 1/3");
    term_.Send(kPageUp);  // nothing before page 1
    term_.Send(kPageDown);
    Expect("Página 2/3");
    term_.Send(kPageDown + kPageDown + kPageDown);  // stops at the last page
    Expect("Página 3/3");
    term_.Send(kPageUp);
    Expect("Página 2/3");
    term_.Send("#xyz\r");  // a whole word of its own, not the key '#'
    Expect("Página 2/3");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TallytermTest, CommandBuiltFromPromptsIsSentAndItsAnswerShown) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627, "-s", "cmds.txt", "-t"});
    term_.Send("2\r");
    Expect("CodOper : 40h (ASCII - '@')");
    Expect("Factura A");
    term_.Send("B\r");
    Expect("Slip :");
    term_.Send("T\r");
    Expect("Respuesta: [@");
    Expect("Nro. de Paquete Enviado:");
    Expect("Fiscal Status: [0600]");
    Expect("Printer Status: [0080]");
    Expect("Tiempo   :");
    term_.Send(" ");
    Expect("Página 1/3");
    EXPECT_EQ(Leave(), 0);
    const std::string saved = File("cmds.txt");
    ASSERT_EQ(CountLines(saved), 1) << saved;
    EXPECT_EQ(saved.substr(14),
              ": @\x1c"
              "B\x1cT\n");
    EXPECT_NE(File("cmdtime.log")
                  .find("msec [@\x1c"
                        "B\x1cT]\r\n"),
              std::string::npos);
}

TEST_F(TallytermTest, StatusAnswerAndItsDetailView) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627});
    term_.Send("1\r");
    Expect("Comando  : [*]");
    Expect("Respuesta: [*");
    Expect("Memoria Fiscal inicializada");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("Estado auxiliar del controlador fiscal = ");
    Expect("Significado del estado auxiliar:");
    term_.Send(" ");
    Expect("Página 1/3");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TallytermTest, DollarRepeatsTheLastCommand) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627, "-s", "cmds.txt"});
    term_.Send("$\r");  // nothing to repeat yet
    Expect("Comando :");
    term_.Send("1\r");
    Expect("Presione 'D'");
    term_.Send(" ");
    Expect("Página 1/3");
    term_.Send("$\r");
    Expect("Ultimo Comando : [*]");
    Expect("para ejecutar 1 vez :");
    term_.Send("3\r");
    Expect("Reproducción 3 de 3");
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Expect("Página 1/3");
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(CountLines(File("cmds.txt")), 4);
}

TEST_F(TallytermTest, ConverterLinkReconnectsAfterTheConverterDropsIt) {
    ASSERT_TRUE(sim_.StartTcp({"--model", kVersion627, "--fault", "drop@2"}));
    const std::string port = std::to_string(sim_.Port());
    Run({"-p", "127.0.0.1", "-r", port, "-m", kModel627});
    Expect("Comando :");
    Expect("127.0.0.1");
    term_.Send("1\r");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    Expect("Comando :");
    term_.Send("1\r");  // the converter drops this one
    Expect("Error de comunicación con el impresor !", kSlow);
    // Keys typed before the prompt shows are dropped as typed during the wait.
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Expect("Comando :");
    term_.Send("1\r");
    Expect("Conectando con 127.0.0.1:" + port + " ...");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

const std::string kAnswer = "0080" + kFS + "0600" + kFS + "0000" + kFS + "00000000";

TEST_F(TallytermTest, NetworkClientShowsKeepAliveNoticesThenTheAnswer) {
    ScriptedPrintServer server({{"DC2", "DC2", "DC4", kAnswer}, {}});
    const std::string port = std::to_string(server.Port());
    Run({"-k", "-c", "127.0.0.1", "-r", port, "-m", kModel627});
    Expect("Comando :");
    term_.Send("1\r");
    Expect("DC2 DC2 DC4");
    Expect("Respuesta: [0080");
    Expect("Fiscal Status: [0600]");
    term_.Send(" ");
    Expect("Comando :");
    term_.Send("1\r");  // the server hangs up instead of answering
    Expect("Error enviando el comando a 127.0.0.1:" + port);
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "*");
}

TEST_F(TallytermTest, NetworkClientStatprnLoopManualThenAutomatic) {
    const std::string busy = "0080" + kFS + "0600" + kFS + "~STATPRN~";
    ScriptedPrintServer server({{busy}, {busy}, {busy}, {busy}, {kAnswer}});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Expect("Comando :");
    term_.Send("1\r");
    Expect("~STATPRN~");
    term_.Send("x");  // one more status request by hand
    Expect("Comando  : [");
    term_.Send("a");  // then automatic until the printer answers the command
    Expect("Respuesta: [0080∟0600∟0000∟00000000", kSlow);  // the separators show as ∟
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0], "*");
    for (std::size_t i = 1; i < requests.size(); ++i) EXPECT_EQ(requests[i], "\xA1");
}

TEST_F(TallytermTest, NetworkClientNeedsTheModelNamed) {
    ScriptedPrintServer server({});
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port())});
    Expect("Debe especificar el modelo del impresor.");
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kQuick)), 1);
}

TEST_F(TallytermTest, EscapeLeavesWithStatusZeroAndTheTerminalRestored) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627});
    ASSERT_TRUE(term_.WaitForRawMode());
    EXPECT_EQ(Leave(), 0);
    EXPECT_TRUE(SameTerminalSettings(term_.Settings(), term_.InitialSettings()));
}

TEST_F(TallytermTest, TerminationSignalEndsWithItsNumber) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunOnLine({"-m", kModel627});
    ASSERT_TRUE(term_.WaitForRawMode());
    term_.Signal(SIGTERM);
    const int status = term_.WaitForExit(kQuick);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ExitStatus(status), SIGTERM);
    EXPECT_TRUE(SameTerminalSettings(term_.Settings(), term_.InitialSettings()));
}

// Answers the prompt that contains `prompt` with `value`.
#define ANSWER(prompt, value)                  \
    do {                                       \
        Expect(prompt);                        \
        term_.Send(std::string(value) + "\r"); \
    } while (0)

TEST_F(TallytermTest, SellsAnItemAndClosesTheTicket) {
    ASSERT_TRUE(sim_.StartLine({"--printer", kModel627, "--line-ms", "5"}));
    RunOnLine({"-m", kModel627, "-s", "cmds.txt"});
    term_.Send("2\r");
    ANSWER("Nota de Débito B/C :", "B");
    ANSWER("Slip :", "T");
    Expect("Documento fiscal abierto");
    term_.Send(" ");
    Expect("Página 1/3");
    term_.Send("4\r");
    ANSWER("Descripción :", "Lapiz");
    ANSWER("Cantidad", "1");
    ANSWER("Monto (XXXXXX.XXXX) :", "10.00");
    ANSWER("Tasa de IVA", "21.00");
    ANSWER("Positiva :", "M");
    ANSWER("porcentuales :", "0");
    ANSWER("Identificador de Display :", "0");
    ANSWER("Base Imponible :", "T");
    Expect("Respuesta: [B");
    term_.Send(" ");
    Expect("Página 1/3");
    term_.Send("b\r");
    ANSWER("Descripción :", "Efectivo");
    ANSWER("Monto (XXXXXX.XX) :", "10.00");
    ANSWER("Devolución de pago :", "T");
    ANSWER("Identificador de Display :", "0");
    Expect("Respuesta: [D");
    term_.Send(" ");
    Expect("Página 1/3");
    term_.Send("c\r");
    Expect("Respuesta: [E");
    Expect("Otra tecla para continuar...");
    const std::string closed = term_.ScreenText();
    EXPECT_EQ(closed.find("Documento fiscal abierto"), std::string::npos) << closed;
    // The printer printed while closing: its keep-alive bytes were shown before the answer.
    EXPECT_TRUE(closed.find("DC2 ") != std::string::npos ||
                closed.find("DC4 ") != std::string::npos)
        << closed;
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(CountLines(File("cmds.txt")), 4);
    EXPECT_NE(File("cmds.txt")
                  .find(": B\x1cLapiz\x1c"
                        "1\x1c"
                        "10.00\x1c"
                        "21.00\x1cM\x1c"
                        "0\x1c"
                        "0\x1cT\n"),
              std::string::npos);
}

TEST_F(TallytermTest, StatprnLoopByHandThenAutomatic) {
    ASSERT_TRUE(sim_.StartLine({"--printer", kModel627, "--statprn", "2"}));
    RunOnLine({"-m", kModel627, "-s", "cmds.txt"});
    term_.Send("2\r");
    ANSWER("Nota de Débito B/C :", "B");
    ANSWER("Slip :", "T");
    Expect("reintentar la recepción de la respuesta");
    term_.Send("x");  // ask once by hand: still busy
    Expect("Comando  : [í]");
    Expect("reintentar la recepción de la respuesta");
    term_.Send("a");  // then automatically until the command's own answer comes
    Expect("Respuesta: [@", kSlow);
    Expect("Documento fiscal abierto");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(CountLines(File("cmds.txt")), 1);  // the status requests are not commands
}

TEST_F(TallytermTest, EscapeInsideTheStatprnLoopAbandonsTheCommand) {
    ASSERT_TRUE(sim_.StartLine({"--printer", kModel627, "--statprn", "5"}));
    RunOnLine({"-m", kModel627});
    term_.Send("2\r");
    ANSWER("Nota de Débito B/C :", "B");
    ANSWER("Slip :", "T");
    Expect("reintentar la recepción de la respuesta");
    term_.Send(kEsc);
    Expect("Página 1/3");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TallytermTest, EscapeDuringTheSearchEndsWithStatusOne) {
    ASSERT_TRUE(sim_.StartLine({"--fault", "silence"}));
    Run({"-p", sim_.LinePath()});
    Expect("Buscando controlador fiscal .");
    term_.Send(kEsc);  // seen before the next speed is tried
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kSlow)), 1) << term_.ScreenText();
}

TEST_F(TallytermTest, DollarArgumentsReadTheEnvironment) {
    ASSERT_TRUE(sim_.StartLine({"--printer", kModel627}));
    setenv("TALLYTERM_E2E_LINE", sim_.LinePath().c_str(), 1);
    setenv("TALLYTERM_E2E_MODEL", kModel627.c_str(), 1);
    Run({"-p", "$TALLYTERM_E2E_LINE", "-m", "$TALLYTERM_E2E_MODEL"});
    Expect("Imp: " + kVersion627);
    EXPECT_EQ(Leave(), 0);
}

struct Identification {
    const char* name;
    const char* printer;  // the stand-in's profile
    std::string shown;    // the model in the menu header
};

class IdentificationTest : public TallytermTest,
                           public ::testing::WithParamInterface<Identification> {};

TEST_P(IdentificationTest, FindsTheModelWithoutBeingTold) {
    ASSERT_TRUE(sim_.StartLine({"--printer", GetParam().printer}));
    Run({"-p", sim_.LinePath()});
    Expect(GetParam().shown, kSlow);
    Expect("Comando :", kSlow);
    EXPECT_EQ(Leave(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Models, IdentificationTest,
    ::testing::Values(
        // No version request: three status fields, or nine (Chile), or the model in a field.
        Identification{"Series837", "837", "Imp: 837/170/486"},
        Identification{"Chile", "chile", "Imp: chile"},
        Identification{"Chile690C", "690c", "Imp: KDX/M-690C"},
        // Epson-style framing: found by the retry in Epson mode, then by its version answer.
        Identification{"EpsonPanama", "60880pav100", "Imp: KDX/MR-880FPA"}),
    [](const ::testing::TestParamInfo<Identification>& info) {
        return std::string(info.param.name);
    });

TEST_F(TallytermTest, PrintServerNoticesAndStatprnThroughTheStandIn) {
    ASSERT_TRUE(sim_.StartTcp(
        {"--print-server", "--printer", kModel627, "--notices", "2", "--statprn", "1"}));
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(sim_.Port()), "-m", kModel627});
    Expect("Comando :");
    term_.Send("1\r");
    Expect("Respuesta: [0080");
    const std::string status = term_.ScreenText();
    EXPECT_TRUE(status.find("DC2 DC") != std::string::npos ||
                status.find("DC4 DC") != std::string::npos)
        << status;
    term_.Send(" ");
    Expect("Comando :");
    term_.Send("2\r");
    ANSWER("Nota de Débito B/C :", "B");
    ANSWER("Slip :", "T");
    Expect("~STATPRN~");
    term_.Send("a");
    Expect("Documento fiscal abierto", kSlow);
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(TallytermTest, NetworkClientGivesUpOnASilentServer) {
    ScriptedPrintServer server({{"DC2"}});  // a notice, then nothing for good
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Expect("Comando :");
    term_.Send("1\r");
    Expect("DC2 ");
    Expect("Error esperando la respuesta (Rc = -101)", kSlow);  // after 15 s
    Expect("Error enviando el comando a 127.0.0.1:");
    term_.Send(" ");
    EXPECT_EQ(Leave(), 0);
}

struct StartFailure {
    const char* name;
    std::vector<std::string> args;  // "LINE" and "PORT" stand for the stand-in's line and port
    const char* needs;              // "", "line" or "tcp": the stand-in to start first
    std::string text;
};

class StartFailureTest : public TallytermTest,
                         public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, ShowsItsTextAndEndsWithStatusOne) {
    const StartFailure& failure = GetParam();
    setenv("TALLYLINK_COM9", "/nonexistent/ttyFISCAL9", 1);
    unsetenv("TALLYTERM_E2E_UNSET");
    if (std::string(failure.needs) == "line") {
        ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    }
    if (std::string(failure.needs) == "tcp") {
        ASSERT_TRUE(sim_.StartTcp({"--model", kVersion627}));
    }
    const std::string unused = std::to_string(UnusedLoopbackPort());
    std::vector<std::string> args;
    for (std::string a : failure.args) {
        if (a == "LINE") a = sim_.LinePath();
        if (a == "PORT") a = std::to_string(sim_.Port());
        if (a == "UNUSED") a = unused;
        args.push_back(a);
    }
    Run(args);
    std::string text = failure.text;
    const auto at = text.find("UNUSED");
    if (at != std::string::npos) text.replace(at, 6, unused);
    Expect(text);
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kSlow)), 1) << term_.ScreenText();
}

const char kUsage[] = "Uso : " TALLY_BUILD_DIR "/bin/tallyterm -p port [-b bauds]";

INSTANTIATE_TEST_SUITE_P(
    Table, StartFailureTest,
    ::testing::Values(
        StartFailure{"UsageOption", {"-u"}, "", kUsage},
        StartFailure{"UnknownOption", {"-q", "-p", "1"}, "", kUsage},
        StartFailure{"NoMode", {}, "", kUsage}, StartFailure{"MissingArgument", {"-p"}, "", kUsage},
        StartFailure{"AllZeroAddress", {"-p", "0.0.0.0"}, "", kUsage},
        StartFailure{"UnsetVariable", {"-p", "$TALLYTERM_E2E_UNSET"}, "", kUsage},
        StartFailure{"ClientWithoutHost", {"-k", "-m", "627v100"}, "", kUsage},
        StartFailure{"ConverterPortZero", {"-e", "-c", "127.0.0.1", "-r", "0"}, "", kUsage},
        StartFailure{"OverlongModel",
                     {"-p", "1", "-m", std::string(120, 'm')},
                     "",
                     "tiene más de 99 caracteres"},
        StartFailure{"SerialPortMissing", {"-p", "9", "-m", "627v100"}, "", "Error abriendo COM9"},
        StartFailure{"DevicePathMissing",
                     {"-p", "/nonexistent/ttyX", "-m", "627v100"},
                     "",
                     "Error abriendo /nonexistent/ttyX"},
        StartFailure{"ConverterUnreachable",
                     {"-e", "-c", "127.0.0.1", "-r", "UNUSED", "-m", "627v100"},
                     "",
                     "ERROR -14.\nNo se pudo realizar la conexion con 127.0.0.1 (port UNUSED)"},
        StartFailure{"ServerUnreachable",
                     {"-k", "-c", "127.0.0.1", "-r", "UNUSED", "-m", "627v100"},
                     "",
                     "No se pudo realizar la conexion con 127.0.0.1 (port UNUSED)"},
        StartFailure{"UnknownModel",
                     {"-p", "LINE", "-m", "nosuch"},
                     "line",
                     "Modelo \"nosuch\" NO reconocido"},
        StartFailure{"UnsupportedSpeed",
                     {"-p", "LINE", "-m", "627v100", "-b", "14400"},
                     "line",
                     "Intenta fijar una velocidad incorrecta !"},
        StartFailure{"SpeedOnConverter",
                     {"-p", "127.0.0.1", "-r", "PORT", "-m", "627v100", "-b", "9600"},
                     "tcp",
                     "Cambiando velocidad local..."},
        StartFailure{"TraceFileUnwritable",
                     {"-p", "LINE", "-l", "/nonexistent/dir/trace.log"},
                     "line",
                     "Error abriendo /nonexistent/dir/trace.log, errno 2"}),
    [](const ::testing::TestParamInfo<StartFailure>& info) {
        return std::string(info.param.name);
    });

}  // namespace
