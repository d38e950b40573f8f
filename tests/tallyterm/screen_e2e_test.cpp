// The console's screen in a technician's hands, with the real tallyterm on a pseudo-terminal
// against the stand-in printer or a scripted print server: bytes from outside shown as glyphs,
// prompts drawn once, failures that say why, keys, and screens that stay true.
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console_test.h"
#include "console_under_test.h"
#include "print_server.h"
#include "pty_session.h"
#include "stand_in.h"
#include "temp_dir.h"

namespace {

// A field that, shown raw, retitles the window and turns the screen blinking red.
const std::string kHostile = "\x1b]2;title\x07\x1b[5;41m";
const std::string kHostileShown = "←]2;title•←[5;41m";

// No escape sequence or bell from outside reached the terminal.
void ExpectNothingRaw(const std::string& output) {
    EXPECT_EQ(output.find("\x1b]"), std::string::npos);
    EXPECT_EQ(output.find('\x07'), std::string::npos);
    EXPECT_EQ(output.find("\x1b[5;41m"), std::string::npos);
}

// What a program wrote to the terminal with plain line feeds: the terminal turns each into a
// carriage return and a line feed.
std::string LinesOf(std::string out) {
    for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at)) {
        out.erase(at, 1);
    }
    return out;
}

class ScreenTest : public ConsoleTest {
  protected:
    ScreenTest() : ConsoleTest(100, 40) {}
    // tallyterm through a shell, for redirections of its standard streams.
    void RunThroughShell(const std::string& command) {
        term_.Start("/bin/sh", {"-c", command}, dir_.path());
    }
    int Status() { return ExitStatus(term_.WaitForExit(kSlow)); }
};

TEST_F(ScreenTest, BytesFromAPrintServerAndASequenceShowAsGlyphs) {
    const std::string answer = "0080" + kFS + "0600" + kFS + kHostile + kFS + "1";
    ScriptedPrintServer server({{"DC2" + kHostile, answer}, {answer}});
    dir_.AddFile("hostile.seq", "*" + kFS + kHostile + "\n");
    Run({"-k", "-c", "127.0.0.1", "-r", std::to_string(server.Port()), "-m", kModel627});
    Expect("Comando :");
    term_.Send("1\r");
    Expect("DC2" + kHostileShown + " ");
    Expect("Respuesta: [0080∟0600∟" + kHostileShown + "∟1]");
    term_.Send("D");  // the detail view shows the field itself
    Expect("= " + kHostileShown);
    term_.Send(" ");
    Expect("Comando :");
    term_.Send("S\r");
    Expect("Nombre del archivo a reproducir :");
    term_.Send("hostile.seq\r");
    Expect("para ejecutar 1 vez :");
    term_.Send("\r");
    Expect("Comando  : [*∟" + kHostileShown + "]");
    Expect("Respuesta: [0080∟0600∟" + kHostileShown + "∟1]");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
    ExpectNothingRaw(term_.Output());
    // What was sent keeps the real bytes.
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], "*" + kFS + kHostile);
}

TEST_F(ScreenTest, VersionCommandShowsItsCodeAsAGlyphAndAltLetterIsNoEscape) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    Run({"-p", sim_.LinePath(), "-m", kModel627});
    Expect("Comando :");
    term_.Send(
        "\x1b"
        "a");  // Alt+a: neither ESC nor a letter
    term_.Send("+\r");
    Expect("CodOper : 7Fh (ASCII - '⌂')");
    Expect("Respuesta: [⌂∟");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
    EXPECT_EQ(term_.Output().find('\x7f'), std::string::npos);
}

TEST_F(ScreenTest, HeaderFollowsASpeedChangeAndShowsARecording) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    Run({"-p", sim_.LinePath(), "-m", kModel627});
    Expect("  9600 Baudios");
    term_.Send("/\r");
    Expect("Nueva Velocidad :");
    term_.Send("19200\r");
    Expect("Presione una tecla para continuar...");
    term_.Send(" ");
    Expect(" 19200 Baudios");
    term_.Send("R\r");
    Expect("Nombre del archivo a grabar :");
    term_.Send("venta.seq\r");
    Expect("Grabando secuencia en \"venta.seq\"");
    Expect("[Grabando venta.seq] Comando :");
    term_.Send("S\r");  // ends the recording
    Expect("Secuencia programada.");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(term_.ScreenText().find("Grabando"), std::string::npos) << term_.ScreenText();
    EXPECT_EQ(Leave(), 0);
}

TEST_F(ScreenTest, PromptsAreWrittenOnceWhenOutputIsAPipe) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    RunThroughShell(kTallyterm + " -p " + sim_.LinePath() + " -m " + kModel627 + " | cat");
    Expect("Comando :");
    term_.Send("#xy");
    term_.Send("z\r");  // a key nothing answers: the menu again
    term_.Send(kEsc);
    EXPECT_EQ(ExitStatus(term_.WaitForExit(kQuick)), 0);
    const std::string& out = term_.Output();
    std::size_t prompts = 0;
    for (std::size_t at = out.find("Comando : "); at != std::string::npos;
         at = out.find("Comando : ", at + 1)) {
        ++prompts;
    }
    EXPECT_EQ(prompts, 2u) << out;  // one per menu, none per key
    EXPECT_NE(out.find("Comando : #xyz\r\n"), std::string::npos) << out;
}

// The rows from the one that holds the prompt down to the cursor, joined: what the line looks
// like, and how often the prompt shows on the screen.
struct LineOnScreen {
    std::string text;
    int prompts = 0;
};
LineOnScreen FindLine(const std::vector<std::string>& rows, const std::string& prompt) {
    LineOnScreen line;
    for (const std::string& row : rows) {
        if (row.find(prompt) != std::string::npos) {
            ++line.prompts;
            line.text.clear();
        }
        if (line.prompts > 0) line.text += row;
    }
    return line;
}

TEST_F(ScreenTest, ResizeWhileTypingRedrawsTheLineInPlace) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    Run({"-p", sim_.LinePath(), "-m", kModel627});
    Expect("Comando :");
    const std::string first = "#abcdefghijklmnopqrstuvwxyz0123456789";  // 37 characters
    term_.Send(first);
    Expect("Comando : " + first);
    // The terminal cuts the row at 40 columns; the console draws the line again at once, the
    // part past the edge on the row below.
    term_.Resize(40, 40);
    Expect("Comando : #abcdefghijklmnopqrstuvwxyz01\n23456789");
    // Typing on goes by the new width: rows of 39 characters, the prompt once.
    const std::string second = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-abcdefghijklmnopqrstuvwxyz+END";
    term_.Send(second);
    Expect("+END");
    LineOnScreen line = FindLine(term_.Rows(), "Comando :");
    EXPECT_EQ(line.prompts, 1) << term_.ScreenText();
    EXPECT_EQ(line.text, "Comando : " + first + second) << term_.ScreenText();
    // Wider again: the rows already typed stay, the row being typed takes up to 99 characters.
    term_.Resize(100, 40);
    term_.Send("!");
    Expect("+END!");
    line = FindLine(term_.Rows(), "Comando :");
    EXPECT_EQ(line.prompts, 1) << term_.ScreenText();
    EXPECT_EQ(line.text, "Comando : " + first + second + "!") << term_.ScreenText();
    term_.Send("\r");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(ScreenTest, InputThatIsNotATerminalIsRefused) {
    RunThroughShell(kTallyterm + " -k -c 127.0.0.1 -r 1 -m " + kModel627 + " </dev/null");
    Expect("la entrada estándar no es una terminal");
    EXPECT_EQ(Status(), 1);
}

TEST_F(ScreenTest, UsageTextEndsItsFirstPieceWithTwoEmptyLines) {
    PtySession tall(100, 120);
    tall.Start(kTallyterm, {"-u"}, dir_.path());
    ASSERT_TRUE(tall.WaitForText("modo Epson", kQuick)) << tall.ScreenText();
    const std::vector<std::string> rows = tall.Rows();
    std::size_t at = 0;
    while (at < rows.size() && rows[at] != "Opciones generales :") ++at;
    ASSERT_LT(at + 3, rows.size()) << tall.ScreenText();
    EXPECT_EQ(rows[at + 1], "");
    EXPECT_EQ(rows[at + 2], "");
    EXPECT_EQ(rows[at + 3].rfind("   -m modelo", 0), 0u) << rows[at + 3];
}

TEST_F(ScreenTest, EscapeDuringTheSearchLeavesTheShellALineOfItsOwn) {
    ASSERT_TRUE(sim_.StartLine({"--fault", "silence"}));
    Run({"-p", sim_.LinePath()});
    Expect("Buscando controlador fiscal .");
    term_.Send(kEsc);
    EXPECT_EQ(Status(), 1);
    const std::string& out = term_.Output();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n') << out;
}

TEST_F(ScreenTest, InterruptLeavesTheShellALineOfItsOwn) {
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    Run({"-p", sim_.LinePath(), "-m", kModel627});
    Expect("Comando :");
    term_.SignalForeground(SIGINT);
    term_.WaitForExit(kQuick);
    const std::string& out = term_.Output();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n') << out;
}

// The X report of a Panamanian printer: its counts under the count names, its amounts under the
// amount names.
TEST_F(ScreenTest, PanamanianXReportDetailNamesCountsAndAmounts) {
    ASSERT_TRUE(sim_.StartLine({"--printer", "60880pav100"}));
    Run({"-p", sim_.LinePath(), "-m", "60880pav100"});
    Expect("Comando :");
    term_.Send("8\r");
    Expect("Cierre X :");
    term_.Send("X\r");
    Expect("Presione 'D'");
    term_.Send("D");
    Expect("Número de reporte = 0001");
    Expect("Cantidad de documentos fiscales emitidos = 0");
    Expect("Cantidad de documentos no fiscales emitidos = 0");
    Expect("Monto de ventas = 0.00");
    Expect("Monto de impuestos = 0.00");
    int counts = 0;  // rows that end with a count, not with an amount
    for (const std::string& row : term_.Rows()) {
        counts += row.ends_with("emitidos = 0");
    }
    EXPECT_EQ(counts, 2) << term_.ScreenText();
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

// README's "Trying the pieces by hand", as a newcomer types it (with the line in a folder of the
// test's own): the stand-in says where it listens, tally-exchange gets an answer, and the
// console identifies the stand-in and shows its menu.
TEST_F(ScreenTest, ReadmeByHandCommandsWork) {
    std::ifstream readme_file(std::string(TALLY_SOURCE_DIR) + "/README.md");
    const std::string readme((std::istreambuf_iterator<char>(readme_file)),
                             std::istreambuf_iterator<char>());
    for (const char* command : {"`build/bin/tallysim --pty /tmp/ttyFISCAL`",
                                "`build/bin/tally-exchange --device /tmp/ttyFISCAL '*'`",
                                "`build/bin/tallyterm -p /tmp/ttyFISCAL`"}) {
        EXPECT_NE(readme.find(command), std::string::npos) << command;
    }
    const std::string line = dir_.path() + "/ttyFISCAL";
    const std::string bin = std::string(TALLY_BUILD_DIR) + "/bin/";
    PtySession sim(100, 10);
    sim.Start(bin + "tallysim", {"--pty", line});
    ASSERT_TRUE(sim.WaitForText("tallysim listening on " + line, kQuick)) << sim.ScreenText();
    PtySession exchange(100, 20);
    exchange.Start(bin + "tally-exchange", {"--device", line, "*"});
    EXPECT_EQ(ExitStatus(exchange.WaitForExit(kSlow)), 0) << exchange.ScreenText();
    EXPECT_NE(exchange.ScreenText().find("Respuesta: 0080∟0600∟"), std::string::npos)
        << exchange.ScreenText();
    Run({"-p", line});
    Expect("Version : KDX/M-627F V: 01.00", kSlow);
    Expect("Comando :", kSlow);
    EXPECT_EQ(Leave(), 0);
}

// A line whose permissions keep the user out: the reason, and the group to join. No permission
// stops root, which the tests run as, so root runs the console as "nobody"; another user runs
// it as itself, on a line it has taken its own rights to.
TEST_F(ScreenTest, PermissionDeniedNamesTheGroupToJoin) {
    struct Line {
        int master = -1, slave = -1;
        ~Line() {
            if (master >= 0) close(master);
            if (slave >= 0) close(slave);
        }
    } pty;
    ASSERT_EQ(openpty(&pty.master, &pty.slave, nullptr, nullptr, nullptr), 0);
    const std::string line = ttyname(pty.slave);
    const std::vector<std::string> args = {"-p", line, "-m", kModel627};
    if (geteuid() == 0) {
        const struct passwd* nobody = getpwnam("nobody");
        const std::vector<std::string> drop = {
            "--reuid=" + std::to_string(nobody ? nobody->pw_uid : 0),
            "--regid=" + std::to_string(nobody ? nobody->pw_gid : 0), "--clear-groups"};
        std::string as_nobody = "/usr/bin/setpriv";
        for (const std::string& a : drop) as_nobody += " " + a;
        // The usage text ends with status 1 once the program can run as that user at all.
        const int tried =
            nobody ? std::system((as_nobody + " " + kTallyterm + " -u >/dev/null 2>&1").c_str())
                   : -1;
        if (tried == -1 || !WIFEXITED(tried) || WEXITSTATUS(tried) != 1) {
            GTEST_SKIP() << "the console cannot be run as user \"nobody\" here (no such user, no "
                            "setpriv, or the build folder is closed to it)";
        }
        // The line belongs to the group serial ports usually belong to, and is closed to others.
        if (const struct group* dialout = getgrnam("dialout")) {
            ASSERT_EQ(chown(line.c_str(), 0, dialout->gr_gid), 0);
        }
        ASSERT_EQ(chmod(line.c_str(), 0660), 0);
        std::vector<std::string> command = drop;
        command.push_back(kTallyterm);
        command.insert(command.end(), args.begin(), args.end());
        term_.Start("/usr/bin/setpriv", command, dir_.path());
    } else {
        ASSERT_EQ(chmod(line.c_str(), 0), 0);
        Run(args);
    }
    EXPECT_EQ(Status(), 1) << term_.ScreenText();
    struct stat device {};
    ASSERT_EQ(stat(line.c_str(), &device), 0);
    std::string expected = "Error abriendo " + line + "\n" + line + ": permiso denegado";
    const struct group* owner = getgrgid(device.st_gid);
    if (owner != nullptr && device.st_gid != 0) {
        expected += std::string("; el dispositivo pertenece al grupo \"") + owner->gr_name +
                    "\": agregue su usuario a ese grupo (sudo usermod -aG " + owner->gr_name;
    }
    const std::string out = LinesOf(term_.Output());
    EXPECT_NE(out.find(expected), std::string::npos) << "missing: " << expected << "\n" << out;
}

struct Refusal {
    const char* name;
    // "PORT" stands for a converter's port, "UNUSED" for a port nobody listens on, "FILE" for a
    // plain file and "HELD" for a line another program holds.
    std::vector<std::string> args;
    std::vector<std::string> texts;
};

class RefusalTest : public ScreenTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, SaysWhyAndEndsWithStatusOne) {
    const Refusal& refusal = GetParam();
    setenv("TALLYLINK_COM9", "/nonexistent/ttyFISCAL9", 1);
    ASSERT_TRUE(sim_.StartLine({"--model", kVersion627}));
    TempDir converter_dir;
    StandIn converter{converter_dir.path()};
    ASSERT_TRUE(converter.StartTcp({"--model", kVersion627}));
    const std::string unused = std::to_string(UnusedLoopbackPort());
    dir_.AddFile("plain.txt", "not a device\n");
    // Another program holds the line.
    const int held = open(sim_.LinePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    std::vector<std::string> args;
    for (std::string a : refusal.args) {
        if (a == "PORT") a = std::to_string(converter.Port());
        if (a == "UNUSED") a = unused;
        if (a == "FILE") a = dir_.path() + "/plain.txt";
        if (a == "HELD") a = sim_.LinePath();
        args.push_back(a);
    }
    Run(args);
    EXPECT_EQ(Status(), 1) << term_.ScreenText();
    close(held);
    // The whole output: the usage text runs past the screen.
    const std::string out = LinesOf(term_.Output());
    for (std::string text : refusal.texts) {
        const auto at = text.find("UNUSED");
        if (at != std::string::npos) text.replace(at, 6, unused);
        EXPECT_NE(out.find(text), std::string::npos) << "missing: " << text << "\n" << out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusalTest,
    ::testing::Values(
        Refusal{"MissingDevice",
                {"-p", "/nonexistent/ttyX", "-m", "627v100"},
                {"Error abriendo /nonexistent/ttyX\n/nonexistent/ttyX: el dispositivo no existe"}},
        Refusal{"ComPortNamesItsDevice",
                {"-p", "9", "-m", "627v100"},
                {"Error abriendo COM9\n/nonexistent/ttyFISCAL9: el dispositivo no existe"}},
        Refusal{"NotASerialDevice", {"-p", "FILE", "-m", "627v100"}, {"no es un puerto serie"}},
        Refusal{"DeviceInUse", {"-p", "HELD", "-m", "627v100"}, {"está en uso por otro programa"}},
        Refusal{"PortOutOfRange",
                {"-e", "-c", "127.0.0.1", "-r", "99999", "-m", "627v100"},
                {"el argumento de -r debe ser un número de 1 a 65535: \"99999\"", "Uso : "}},
        Refusal{"SpeedWithTrailingLetters",
                {"-p", "HELD", "-b", "9600x"},
                {"el argumento de -b debe ser un número", "Uso : "}},
        Refusal{"SpeedOnATcpLink",
                {"-e", "-c", "127.0.0.1", "-r", "PORT", "-m", "627v100", "-b", "9600"},
                {"La velocidad (-b) solo se cambia en un puerto serie"}},
        Refusal{"RefusedConnectionSaysWhy",
                {"-e", "-c", "127.0.0.1", "-r", "UNUSED", "-m", "627v100"},
                {"Socket Error 111 (conexión rechazada: nadie escucha en ese puerto)",
                 "No se pudo realizar la conexion con 127.0.0.1 (port UNUSED)"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
