// The loop and timing directives of sequence playback. A loop's lines are collected while the
// file is read; closing the outermost loop runs its body, closing a nested one appends its
// repetitions to the enclosing body, so nested loops are unrolled and run with the outermost.
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "play.h"
#include "split.h"
#include "utils.h"

std::list<std::string> ArrayCmds[MAX_LOOPS];
unsigned int LoopCount = 0;
unsigned int LoopActual = 0;
bool LoopMode = false;
bool PlayingMainLoop = false;

namespace {

constexpr unsigned long kSleepStep = 100;  // ms per progress dot
constexpr std::size_t kSleepLineSize = 100;
// Most lines a loop body may hold once nested loops are unrolled into it: a nested loop with
// a huge count (a negative one becomes one) must not eat the memory.
constexpr unsigned long long kMaxBodyLines = 1000000;

SequenceDelay delay = &Delay;

// The argument of a directive: the text after the one blank or TAB behind its keyword.
// Returns false when the line has none. Splits `s` in place.
bool Argument(char* s, const char*& argument) {
    const char* field[2];
    const char* old = setfs(nullptr);
    const int count = split2(s, field, 2);
    setfs(old);
    argument = field[1];
    return count == 2;
}

// Runs the outermost body `count` times; false as soon as a line fails.
bool RunMainLoop(unsigned int count) {
    for (unsigned long long r = 1; r <= count; ++r) {
        // A body without commands never reaches the sender's own ESC check.
        if (ESCPressed()) {
            NoteStopReason("se presionó ESC");
            return false;
        }
        ShowLine("------------------------ \n");
        ShowLine("Reproducción de loop %llu de %u\n", r, count);
        ShowLine("------------------------ \n");
        for (const std::string& line : ArrayCmds[0]) {
            PlayingMainLoop = true;
            if (line.compare(0, 2, "..") == 0) {
                char copy[SEQUENCE_LINE_SIZE];
                std::strncpy(copy, line.c_str(), sizeof copy - 1);
                copy[sizeof copy - 1] = '\0';
                if (doInternalCommand(copy) < 0) return false;  // ..sleep never fails
            } else if (!SendSequenceCommand(line.c_str())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

SequenceDelay SetSequenceDelay(SequenceDelay replacement) {
    SequenceDelay previous = delay;
    delay = replacement ? replacement : &Delay;
    return previous;
}

void InitPlaying() {
    for (std::list<std::string>& body : ArrayCmds) body.clear();
    LoopMode = false;
    PlayingMainLoop = false;
    LoopCount = 0;
    LoopActual = 0;
}

void AddCmdLine(const char* s) {
    if (LoopMode) ArrayCmds[LoopActual].push_back(s);
}

void SleepCmd(unsigned long ms) {
    ShowLine("Durmiendo %lu mseg", ms);
    for (unsigned long elapsed = 0; elapsed < ms; elapsed += kSleepStep) {
        Echo('.');
        Console::FlushOutput();
        delay(kSleepStep);
    }
    ShowLine("\n");
}

bool doPause(char*) {
    WaitKey("Presione una tecla para continuar la reproducción...\n");
    return true;
}

bool doSleep(char* s) {
    if (LoopMode && !PlayingMainLoop) {
        AddCmdLine(s);  // the wait belongs to the body and repeats with it
        return true;
    }
    char line[kSleepLineSize];
    std::strncpy(line, s, sizeof line - 1);
    line[sizeof line - 1] = '\0';
    const char* argument = nullptr;
    if (Argument(line, argument)) {
        // A negative wait would turn into days of a wait that cannot be interrupted.
        const long ms = std::strtol(argument, nullptr, 10);
        SleepCmd(ms > 0 ? static_cast<unsigned long>(ms) : 0);
    }
    return true;
}

bool doLoop(char* s) {
    if (LoopCount >= MAX_LOOPS) {
        NoteStopReason("más de " + std::to_string(MAX_LOOPS) + " loops anidados");
        return false;
    }
    LoopActual = LoopCount++;
    const char* title = nullptr;
    if (Argument(s, title) && LoopActual == 0) ShowLine("%s\n", title);
    ArrayCmds[LoopActual].clear();
    LoopMode = true;
    PlayingMainLoop = false;
    return true;
}

bool doRep(char* s) {
    if (!LoopMode) {
        NoteStopReason("..endloop sin ..beginloop");
        return false;
    }
    unsigned int count = 1;
    const char* argument = nullptr;
    // A negative count becomes a very large one: the loop runs until ESC or a failure.
    if (Argument(s, argument)) count = static_cast<unsigned int>(std::atoi(argument));

    bool ok = true;
    if (LoopActual == 0) {
        ok = RunMainLoop(count);
    } else {
        std::list<std::string>& parent = ArrayCmds[LoopActual - 1];
        const std::list<std::string>& body = ArrayCmds[LoopActual];
        if (parent.size() + static_cast<unsigned long long>(count) * body.size() > kMaxBodyLines) {
            ShowLine("\nEl loop excede de %llu líneas !!\n", kMaxBodyLines);
            WaitKey("Presione una tecla para continuar...\n");
            NoteStopReason("el loop excede de " + std::to_string(kMaxBodyLines) + " líneas");
            ok = false;
        } else if (!body.empty()) {
            for (unsigned long long r = 1; r <= count; ++r) {
                parent.insert(parent.end(), body.begin(), body.end());
            }
        }
    }

    --LoopCount;
    LoopActual = LoopCount > 0 ? LoopCount - 1 : 0;
    if (LoopCount == 0) LoopMode = false;
    return ok;
}
