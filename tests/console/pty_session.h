// Runs a program on a real pseudo-terminal: sends keys, reads the screen back through a small
// terminal model, reads the terminal settings the program leaves behind.
#ifndef TESTS_CONSOLE_PTY_SESSION_H
#define TESTS_CONSOLE_PTY_SESSION_H

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

#include "console/screen_model.h"

class PtySession {
  public:
    PtySession(unsigned int width, unsigned int height);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Starts `program` with `args` in folder `cwd` (empty: the current one), TERM=xterm.
    // With `job_control` it runs as a shell runs a job: in a process group of its own in the
    // terminal's foreground, below a session leader, so that Ctrl+Z can stop it.
    void Start(const std::string& program, const std::vector<std::string>& args,
               const std::string& cwd = "", bool job_control = false);
    // Waits until the program has switched the terminal to raw input (no echo).
    bool WaitForRawMode(int timeout_ms = 5000);
    void Send(const std::string& bytes);
    // Changes the window size as a terminal emulator does (TIOCSWINSZ, which sends SIGWINCH
    // to the foreground process group); what was written before is read first and shown at
    // the old size, and the screen model is cut like xterm's.
    void Resize(unsigned int width, unsigned int height);
    // Reads output until the screen contains `text` (UTF-8; its trailing blanks are not
    // looked for, since rows are read without them); false on time-out.
    bool WaitForText(const std::string& text, int timeout_ms = 5000);
    std::string ScreenText() const { return screen_.Text(); }
    // Every byte the program wrote to the terminal so far, as it came.
    const std::string& Output() const { return output_; }
    std::vector<std::string> Rows() const { return screen_.Rows(); }
    // Waits for the program to end, reading its output meanwhile; the wait status, or -1 on
    // time-out (the program is then killed).
    int WaitForExit(int timeout_ms = 5000);
    void Signal(int sig) const;
    // Sends `sig` to the terminal's foreground process group.
    void SignalForeground(int sig) const;
    // The terminal settings now, and as they were before the program started.
    struct termios Settings() const;
    const struct termios& InitialSettings() const { return initial_; }

  private:
    void Drain(int timeout_ms);

    unsigned int width_, height_;
    int master_ = -1;
    int slave_ = -1;  // kept open so the settings can be read after the program ends
    pid_t pid_ = -1;
    struct termios initial_ {};
    Console::ScreenModel screen_;
    std::string output_;
};

// Terminal settings that raw mode changes, compared field by field.
bool SameTerminalSettings(const struct termios& a, const struct termios& b);

#endif
