// The demonstration program on a real pseudo-terminal: keys in, screen out, and the terminal
// settings it leaves behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "pty_session.h"
#include "temp_dir.h"

namespace {

const std::string kDemo = std::string(TALLY_BUILD_DIR) + "/bin/console-demo";
constexpr char kUp[] = "\x1b[A";
constexpr char kDown[] = "\x1b[B";
constexpr char kLeft[] = "\x1b[D";
constexpr char kHome[] = "\x1b[H";
constexpr char kInsert[] = "\x1b[2~";

class DemoOnPty : public ::testing::Test {
  protected:
    explicit DemoOnPty(unsigned int width = 60) : pty_(width, 24) {}

    void Start(const std::vector<std::string>& args = {}, bool job_control = false) {
        pty_.Start(kDemo, args, dir_.path(), job_control);
        ASSERT_TRUE(pty_.WaitForText("Nombre: ")) << pty_.ScreenText();
        ASSERT_TRUE(pty_.WaitForRawMode()) << "raw mode never came";
    }
    // Types `keys` and waits for `shown`.
    void Type(const std::string& keys, const std::string& shown) {
        pty_.Send(keys);
        EXPECT_TRUE(pty_.WaitForText(shown)) << "waiting for [" << shown << "] on\n"
                                             << pty_.ScreenText();
    }
    void AnswerBothQuestions() {
        Type("ana\r", "Ciudad: ");
        Type("lima\r", "Archivo: ");
    }
    void ExpectRestored() {
        EXPECT_TRUE(SameTerminalSettings(pty_.Settings(), pty_.InitialSettings()))
            << "terminal left in raw mode";
    }

    TempDir dir_;
    PtySession pty_;
};

TEST_F(DemoOnPty, RawModeWhileRunningAndRestoredAfterExit) {
    Start();
    const struct termios raw = pty_.Settings();
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_NE(raw.c_lflag & ISIG, 0u);  // Ctrl+C still raises its signal
    AnswerBothQuestions();
    Type("\r", "Fin");
    const int status = pty_.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectRestored();
}

TEST_F(DemoOnPty, InsertOverwriteAndAccentedLetters) {
    Start();
    // "héllo", two left, backspace: "hélo"; é travels as code page 850 byte 82h.
    Type("h\xc3\xa9llo" + std::string(kLeft) + kLeft + "\x7f\r",
         "Nombre: [h\xc3\xa9lo] (4) 68 82 6C 6F");
    Type(std::string("abcd") + kHome + kInsert + "\xc3\x91Y\r",
         "Ciudad: [\xc3\x91Ycd] (4) A5 59 63 64");
    EXPECT_NE(pty_.ScreenText().find("Nombre: h\xc3\xa9lo\n"), std::string::npos)
        << pty_.ScreenText();
}

TEST_F(DemoOnPty, EscAtAQuestionCancels) {
    Start();
    Type("abc\x1b", "Cancelado");
    const int status = pty_.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    ExpectRestored();
}

TEST_F(DemoOnPty, ArrowKeysAreNotMistakenForEsc) {
    Start();
    Type(std::string("ab") + kUp + kDown + "c\r", "Nombre: [abc]");
}

TEST_F(DemoOnPty, HistoryRecallWithUpAndDown) {
    Start();
    AnswerBothQuestions();
    Type("uno\r", "Archivo: [uno]");
    Type("dos\r", "Archivo: [dos]");
    Type(kUp, "Archivo: dos");
    Type(kUp, "Archivo: uno");
    pty_.Send(kDown);
    Type("\r", "Archivo: [uno] (3)");
    Type(std::string(kUp) + "!\r", "Archivo: [uno!]");
}

TEST_F(DemoOnPty, TabCompletionCyclesThroughTheFolder) {
    dir_.AddFile("seq1.txt");
    dir_.AddFile("seq2.txt");
    dir_.AddFile("nota.dat");
    Start();
    AnswerBothQuestions();
    Type("no\t", "Archivo: nota.dat");
    Type("\r", "Archivo: [nota.dat]");
    Type("se\t", "Archivo: seq");
    const bool first_is_1 = pty_.WaitForText("Archivo: seq1.txt", 200);
    const std::string other = first_is_1 ? "seq2.txt" : "seq1.txt";
    Type("\t", "Archivo: " + other);
    Type("\r", "Archivo: [" + other + "]");
}

TEST_F(DemoOnPty, TabListsMatchesWhenAskedTo) {
    dir_.AddFile("seq1.txt");
    dir_.AddFile("seq2.txt");
    Start({"--list"});
    AnswerBothQuestions();
    pty_.Send("s\t");
    // The list (in either order), then the prompt drawn again below it.
    ASSERT_TRUE(pty_.WaitForText("txt\nArchivo: s")) << pty_.ScreenText();
    const std::string screen = pty_.ScreenText();
    EXPECT_TRUE(screen.find("\nseq1.txt seq2.txt\n") != std::string::npos ||
                screen.find("\nseq2.txt seq1.txt\n") != std::string::npos)
        << screen;
    // The prompt and the line come back below the list.
    const auto rows = pty_.Rows();
    std::size_t last = rows.size();
    while (last > 0 && rows[last - 1].empty()) --last;
    ASSERT_GT(last, 0u);
    EXPECT_EQ(rows[last - 1], "Archivo: s");
}

class NarrowDemoOnPty : public DemoOnPty {
  protected:
    NarrowDemoOnPty() : DemoOnPty(20) {}
};

TEST_F(NarrowDemoOnPty, LongAnswerWrapsPastTheWindowEdge) {
    Start();
    // "Nombre: " takes 8 columns, so the first row holds 11 characters, the next ones 19.
    const std::string typed = "abcdefghijklmnopqrstuvwxyz0123";
    pty_.Send(typed);
    ASSERT_TRUE(pty_.WaitForText("uvwxyz0123")) << pty_.ScreenText();
    const auto rows = pty_.Rows();
    EXPECT_EQ(rows[1], "Nombre: abcdefghijk");
    EXPECT_EQ(rows[2], "lmnopqrstuvwxyz0123");
    Type("\r", "(30)");
}

TEST_F(DemoOnPty, SigtermEndsTheProgramAndRestoresTheTerminal) {
    Start();
    pty_.Send("ab");
    ASSERT_TRUE(pty_.WaitForText("Nombre: ab"));
    pty_.Signal(SIGTERM);
    const int status = pty_.WaitForExit();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    ExpectRestored();
}

TEST_F(DemoOnPty, CtrlCEndsTheProgramAndRestoresTheTerminal) {
    Start();
    pty_.Send("\x03");
    const int status = pty_.WaitForExit();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    ExpectRestored();
}

TEST_F(DemoOnPty, CtrlZGivesTheTerminalBackAndResumesRaw) {
    Start({}, true);
    Type("ab", "Nombre: ab");
    pty_.Send("\x1a");  // Ctrl+Z stops the job...
    const auto cooked = [&] { return (pty_.Settings().c_lflag & ECHO) != 0; };
    for (int i = 0; i < 300 && !cooked(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ExpectRestored();  // ...with the terminal as it was found
    pty_.SignalForeground(SIGCONT);
    ASSERT_TRUE(pty_.WaitForRawMode());  // raw again on resume, the line still there
    Type("c\r", "Nombre: [abc]");
}

// Runs the demo with input that is not a terminal; its exit status and output.
struct PlainRun {
    int status = -1;
    std::string output;
};

PlainRun RunWithoutTerminal(bool close_input, const char* option = nullptr) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (close_input) {
            close(STDIN_FILENO);
        } else {
            const int null_fd = open("/dev/null", O_RDONLY);
            dup2(null_fd, STDIN_FILENO);
        }
        execl(kDemo.c_str(), kDemo.c_str(), option, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    PlainRun run;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
    close(out[0]);
    waitpid(pid, &run.status, 0);
    return run;
}

TEST(DemoWithoutTerminal, InputFromAFileOrClosedEndsAtOnce) {
    for (bool closed : {false, true}) {
        const PlainRun run = RunWithoutTerminal(closed);
        ASSERT_TRUE(WIFEXITED(run.status)) << closed;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << closed;
        EXPECT_NE(run.output.find("Cancelado"), std::string::npos) << run.output;
        // No screen controls go to output that is not a terminal.
        EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
    }
}

TEST(DemoWithoutTerminal, HelpAndUnknownOptions) {
    PlainRun run = RunWithoutTerminal(false, "--help");
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
    EXPECT_NE(run.output.find("Uso: console-demo"), std::string::npos) << run.output;
    run = RunWithoutTerminal(false, "--nada");
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2);
    EXPECT_EQ(run.output, "");  // the complaint goes to standard error
}

}  // namespace
