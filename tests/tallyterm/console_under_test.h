// What the end-to-end tests of the console share: the program under test, the printer they
// identify, the waits, and the bytes they type.
#ifndef TESTS_TALLYTERM_CONSOLE_UNDER_TEST_H
#define TESTS_TALLYTERM_CONSOLE_UNDER_TEST_H

#include <sys/wait.h>

#include <string>

inline const std::string kTallyterm = std::string(TALLY_BUILD_DIR) + "/bin/tallyterm";
// A common Argentine printer: its version answer, and its name for -m.
inline const std::string kVersion627 = "KDX/M-627F V: 01.00";
inline const std::string kModel627 = "627v100";
// Long enough for a model search on a loaded machine; a passing test waits far less.
constexpr int kSlow = 30000;
constexpr int kQuick = 10000;
inline const std::string kEsc = "\x1b";
inline const std::string kFS = "\x1c";

// The exit status of a program that ended, -1 when a signal ended it.
inline int ExitStatus(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

#endif
