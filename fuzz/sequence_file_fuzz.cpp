// Sequence files as an operator (or a generator script) may write them: any lines, directives,
// loops and includes among three files. Playback never crashes, sends only lines of the files,
// each at most 511 characters, and nests no deeper than its limits.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console.h"
#include "fuzz_files.h"
#include "fuzz_input.h"
#include "play.h"
#include "state.h"

namespace {

std::string all_text;  // the three files, for checking what playback sends
size_t sent = 0;

int RecordingSender(char* command, const char**) {
    const std::string line(command);
    if (line.size() > 511) abort();
    if (all_text.find(line) == std::string::npos) abort();
    // Loops unroll into many sends; a bound keeps one input short.
    return ++sent > 2000 ? -1 : 0;
}

void NoDelay(unsigned long) {}

// Directives that leave the folder or start programs are made harmless: names become plain
// names in the working folder, and ..awk lines become comments. Counts and times keep at most
// four digits and lose their minus sign: a loop of a billion empty turns, a negative count
// (which loops until ESC) or a sleep of days is what the file asks for, not a fault, and would
// only stall the run.
std::string Tame(std::string text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start >= 2 && text[start] == '.' && text[start + 1] == '.') {
            if (end - start >= 3 &&
                std::tolower(static_cast<unsigned char>(text[start + 2])) == 'a' &&
                (end - start < 4 ||
                 std::tolower(static_cast<unsigned char>(text[start + 3])) == 'w')) {
                text[start] = '/';
                text[start + 1] = '/';
            }
            int digits = 0;
            for (size_t i = start; i < end; ++i) {
                if ((text[i] == '/' && i > start + 1) || text[i] == '-') text[i] = '_';
                if (std::isdigit(static_cast<unsigned char>(text[i])) && ++digits > 4)
                    text[i] = 'x';
            }
        }
        start = end + 1;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Includes are taken from the folder of the including file, so the files need no change of
    // the working folder (which would move the fuzzer's own relative paths).
    static const std::string dir = [] {
        SetSequenceSender(&RecordingSender);
        SetSequenceDelay(&NoDelay);
        return FuzzFolder();
    }();

    FuzzInput in(data, size);
    const std::string a = Tame(in.Bytes(255) + in.Bytes(255));
    const std::string b = Tame(in.Bytes(255));
    const std::string c = Tame(in.Rest());
    WriteFuzzFile(dir + "a", a.data(), a.size());
    WriteFuzzFile(dir + "b", b.data(), b.size());
    WriteFuzzFile(dir + "c", c.data(), c.size());
    all_text = a + "\n" + b + "\n" + c;
    sent = 0;

    Console::CaptureOutput(80, 24);
    Console::ScriptInput(std::string(64, ' '));  // keys for ..pause
    ResetConsoleState();
    InitPlaying();
    RecurseLevel = 1;
    PlayLevel((dir + "a").c_str());
    if (LoopCount > MAX_LOOPS) abort();
    InitPlaying();
    Console::ResetTestSeam();
    return 0;
}
