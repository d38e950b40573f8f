#include "scripted_console.h"

#include <vector>

#include "console/console.h"

void ScriptedConsole::SetUp() {
    Console::CaptureOutput(200, 100);
}

void ScriptedConsole::TearDown() {
    Console::ResetTestSeam();
}

void ScriptedConsole::Type(std::string_view keys) {
    Console::ScriptInput(keys);
}

std::string ScriptedConsole::Screen() {
    return Console::CapturedOutput();
}

ActionRun RunAction(ACTION action, unsigned char opcode, int room) {
    constexpr int kFence = 64;
    constexpr char kFenceByte = '\x5A';
    std::vector<char> buffer(static_cast<size_t>(room + kFence), kFenceByte);
    std::fill(buffer.begin(), buffer.begin() + room, '\0');

    ActionRun run;
    run.result = action(opcode, buffer.data(), room);

    for (int i = room; i < room + kFence; ++i) {
        if (buffer[static_cast<size_t>(i)] != kFenceByte) {
            ADD_FAILURE() << "action wrote past its room of " << room << " at byte " << i;
            break;
        }
    }
    EXPECT_GE(run.result, 0);
    if (room > 0) {
        EXPECT_LT(run.result, room);
        if (run.result >= 0 && run.result < room) {
            EXPECT_EQ(buffer[static_cast<size_t>(run.result)], '\0') << "text not terminated";
            run.bytes.assign(buffer.data(), static_cast<size_t>(run.result));
        }
    } else {
        EXPECT_EQ(run.result, 0);
    }
    return run;
}

int Count(const std::string& text, std::string_view needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}
