// The fixture of the console's end-to-end tests: tallyterm on a pseudo-terminal of a given size,
// a stand-in printer and a scratch folder that is the program's working folder.
#ifndef TESTS_TALLYTERM_CONSOLE_TEST_H
#define TESTS_TALLYTERM_CONSOLE_TEST_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_under_test.h"
#include "pty_session.h"
#include "stand_in.h"
#include "temp_dir.h"

class ConsoleTest : public ::testing::Test {
  protected:
    ConsoleTest(unsigned int columns, unsigned int rows) : term_(columns, rows) {}

    void Run(const std::vector<std::string>& args) { term_.Start(kTallyterm, args, dir_.path()); }
    // Waits for text on the screen; a miss fails the test and shows the screen.
    bool Expect(const std::string& text, int timeout_ms = kQuick) {
        const bool seen = term_.WaitForText(text, timeout_ms);
        EXPECT_TRUE(seen) << "waiting for: " << text << "\n" << term_.ScreenText();
        return seen;
    }
    // Waits for a question and answers it.
    void Answer(const std::string& prompt, const std::string& value) {
        Expect(prompt);
        term_.Send(value + "\r");
    }
    // Plays `name` once with "S" and waits for the end message's key prompt.
    void Play(const std::string& name, int timeout_ms = kQuick) {
        term_.Send("S\r");
        Answer("Nombre del archivo a reproducir :", name);
        Answer("para ejecutar 1 vez :", "");
        Expect("\nPresione una tecla para continuar...", timeout_ms);
    }
    // Leaves with ESC at the prompt; the exit status.
    int Leave() {
        term_.Send(kEsc);
        return ExitStatus(term_.WaitForExit(kQuick));
    }

    TempDir dir_;
    StandIn sim_{dir_.path()};
    PtySession term_;
};

#endif
