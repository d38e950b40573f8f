#include "wait_marks.h"

#include <cstring>

#include "console/console.h"
#include "state.h"
#include "utils.h"

namespace {

// A command waiting for the printer: when it was sent and how many seconds were marked with a
// dot, so that a long wait shows it is alive.
bool waiting = false;
unsigned long waiting_since = 0;
unsigned long seconds_marked = 0;
// Column where the next keep-alive mark goes on its line: marks wrap between words.
unsigned int marks_column = 0;

}  // namespace

void BeginWaitMarks() {
    waiting = true;
    waiting_since = MarkTime();
    seconds_marked = 0;
}

void EndWaitMarks() {
    waiting = false;
}

void MarkLongWait() {
    if (!waiting) return;
    const unsigned long seconds = ElapsedMillisecs(waiting_since) / 1000;
    while (seconds_marked < seconds) {
        ++seconds_marked;
        ShowKeepAliveMark(".");
    }
}

void ShowKeepAliveMark(const char* mark) {
    const unsigned int width = static_cast<unsigned int>(std::strlen(mark));
    unsigned int columns = 80, rows = 24;
    Console::GetConsoleSize(columns, rows);
    if (KeepAliveCounter == 0) marks_column = 0;
    if (marks_column > 0 && marks_column + width > columns - 1) {
        ShowLine("\n");
        marks_column = 0;
    }
    ShowLine("%s", mark);
    marks_column += width;
    ++KeepAliveCounter;
}
