// The demonstration program inside tmux, a real terminal emulator with its own terminal type:
// the screen it shows is read back with capture-pane.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "temp_dir.h"

namespace {

const std::string kDemo = std::string(TALLY_BUILD_DIR) + "/bin/console-demo";

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1024];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, n);
        }
        pclose(pipe);
    }
    return output;
}

// One tmux server of our own (its socket in the test's folder), one window.
class TmuxWindow {
  public:
    explicit TmuxWindow(const TempDir& dir) : socket_(dir.path() + "/tmux.sock") {}
    ~TmuxWindow() { Run(Tmux("kill-server") + " 2>/dev/null"); }

    bool Start(const std::string& command, int width, int height) {
        return std::system((Tmux("new-session -d -x " + std::to_string(width) + " -y " +
                                 std::to_string(height) + " " + Quote(command)))
                               .c_str()) == 0;
    }
    void Keys(const std::string& keys) { Run(Tmux("send-keys " + keys)); }
    void Text(const std::string& text) { Run(Tmux("send-keys -l " + Quote(text))); }
    std::string Screen() { return Run(Tmux("capture-pane -p")); }
    bool WaitFor(const std::string& text) {
        for (int i = 0; i < 250; ++i) {
            if (Screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

  private:
    std::string Tmux(const std::string& args) const {
        return "tmux -S " + Quote(socket_) + " -f /dev/null " + args;
    }
    std::string socket_;
};

TEST(DemoInTmux, EditingWrappingAccentsAndRecallOnARealTerminal) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    TempDir dir;
    TmuxWindow tmux(dir);
    ASSERT_TRUE(tmux.Start(
        "cd " + Quote(dir.path()) + " && " + Quote(kDemo) + "; echo salida=$?; sleep 60", 30, 20));
    ASSERT_TRUE(tmux.WaitFor("Nombre:")) << tmux.Screen();
    // "Nombre: " leaves 21 characters on the first row; the rest continues below.
    tmux.Text(
        "Mu\xc3\xb1oz Pe\xc3\xb1"
        "a 0123456789abcdef");
    ASSERT_TRUE(tmux.WaitFor("cdef")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("Nombre: Mu\xc3\xb1oz Pe\xc3\xb1"
                                 "a 0123456789\nabcdef"),
              std::string::npos)
        << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Ciudad:")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("4D 75 A4 6F 7A"), std::string::npos) << tmux.Screen();
    tmux.Text("abc");
    tmux.Keys("Home IC");  // overwrite from the start
    tmux.Text("X");
    tmux.Keys("Left BSpace Enter");  // Backspace at column 1 does nothing
    ASSERT_TRUE(tmux.WaitFor("Ciudad: [Xbc]")) << tmux.Screen();
    tmux.Text("uno");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Archivo: [uno]")) << tmux.Screen();
    tmux.Keys("Up");
    tmux.Text("s");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Archivo: [unos]")) << tmux.Screen();
    tmux.Keys("Enter");
    EXPECT_TRUE(tmux.WaitFor("salida=0")) << tmux.Screen();
}

}  // namespace
