#include "sequence_fixture.h"

#include <numeric>

#include "console/console.h"
#include "console/history.h"
#include "play.h"
#include "state.h"
#include "utils.h"

std::vector<std::string> SequenceTest::sent;
std::string SequenceTest::failing_command;
bool SequenceTest::check_escape = false;
std::vector<unsigned long> SequenceTest::waits;
std::size_t SequenceTest::escape_after_waits = 0;
std::size_t SequenceTest::escape_after_sends = 0;

void SequenceTest::SetUp() {
    Console::CaptureOutput(200, 100);
    Console::ScriptInput("");  // keys only from the tests, never from the terminal
    Console::History::Reset();
    ResetConsoleState();
    sent.clear();
    waits.clear();
    failing_command.clear();
    check_escape = false;
    escape_after_waits = 0;
    escape_after_sends = 0;
    SetSequenceSender(&RecordingSender);
    SetSequenceDelay(&RecordingDelay);
    InitPlaying();
    ClearStopOfPlayback();
    RecurseLevel = 1;
    dir_.Enter();
}

void SequenceTest::TearDown() {
    SetSequenceSender(nullptr);
    SetSequenceDelay(nullptr);
    Console::ResetTestSeam();
    Console::History::Reset();
    ResetConsoleState();
}

void SequenceTest::Restart() {
    ClearStopOfPlayback();
    sent.clear();
    waits.clear();
    Console::CaptureOutput(200, 100);
}

void SequenceTest::Type(std::string_view keys) {
    Console::ScriptInput(keys);
}

std::string SequenceTest::Screen() {
    return Console::CapturedOutput();
}

int SequenceTest::CountOnScreen(std::string_view needle) {
    const std::string text = Screen();
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

int SequenceTest::Play(const std::string& name) const {
    return PlayLevel(name.c_str());
}

unsigned long SequenceTest::TotalWait() {
    return std::accumulate(waits.begin(), waits.end(), 0ul);
}

int SequenceTest::RecordingSender(char* command, const char**) {
    if (check_escape && ESCPressed()) return -1;
    sent.emplace_back(command);
    if (escape_after_sends != 0 && sent.size() == escape_after_sends) Type("\x1b");
    return failing_command == command ? -4 : 0;
}

void SequenceTest::RecordingDelay(unsigned long msec) {
    waits.push_back(msec);
    if (escape_after_waits != 0 && waits.size() == escape_after_waits) Type("\x1b");
}
