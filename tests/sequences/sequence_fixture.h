// Playback tests run with scripted keys, a captured screen, a fresh current folder, and a
// recording sender in place of the printer link: each test sees the lines that would have
// been sent and the waits that would have been made.
#ifndef TESTS_SEQUENCES_SEQUENCE_FIXTURE_H
#define TESTS_SEQUENCES_SEQUENCE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "temp_dir.h"

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void Type(std::string_view keys);
    // Forgets what was sent, waited and shown so far, and why playback stopped.
    static void Restart();
    static std::string Screen();
    // Occurrences of `needle` on the captured screen output.
    static int CountOnScreen(std::string_view needle);
    // Writes a file below the test's folder (the current directory).
    void Write(const std::string& name, const std::string& content) const {
        dir_.AddFile(name, content);
    }
    int Play(const std::string& name) const;

    // What the recording sender saw and how it answers.
    static std::vector<std::string> sent;
    static std::string failing_command;  // answered with a link failure
    static bool check_escape;            // like the real sender: ESC pending -> -1
    static std::vector<unsigned long> waits;
    static std::size_t escape_after_waits;  // ESC is typed once this many waits were made
    static std::size_t escape_after_sends;  // ... or once this many lines were sent
    static unsigned long TotalWait();

    TempDir dir_;

  private:
    static int RecordingSender(char* command, const char** answers);
    static void RecordingDelay(unsigned long msec);
};

#endif
