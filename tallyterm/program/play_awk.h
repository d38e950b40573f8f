// The external awk interpreter behind the ..awk directive of sequence files.
#ifndef TALLYTERM_PLAY_AWK_H
#define TALLYTERM_PLAY_AWK_H

#include <string>

// What became of one run of awk.
struct AwkRun {
    // awk ran and ended with status 0: `output` names the file it wrote, which the caller
    // plays and removes.
    bool succeeded = false;
    std::string output;
    // Otherwise, in Spanish: why awk could not be started, or how it ended (its exit status
    // or the signal that killed it). Its output is then removed: a script that failed half way
    // must not be played as if it were whole.
    std::string reason;
    // What awk wrote on its error output (the raw bytes, at most a few kilobytes), so that the
    // caller can show it as text instead of letting it reach the terminal.
    std::string messages;
};

// Runs awk (found on the search path) directly, without a shell, as `awk -f <script>`, with
// its standard output in a new private temporary file, its error output captured, and no
// input, and waits for it to end. Each run gets a file of its own, so an ..awk inside the
// output of another never rewrites the file the outer level is still reading.
AwkRun RunAwk(const char* script);

#endif
