// The external awk interpreter behind the ..awk directive of sequence files.
#ifndef TALLYTERM_PLAY_AWK_H
#define TALLYTERM_PLAY_AWK_H

#include <string>

// Runs awk (found on the search path) directly, without a shell, as `awk -f <script>`, with
// its standard output in a new private temporary file whose name goes to `output`, and no
// input, and waits for it to end. Each run gets a file of its own, so an ..awk inside the
// output of another never rewrites the file the outer level is still reading; the caller
// removes it once played. The exit status of awk is not looked at: a script that fails leaves
// what it wrote. Returns false, with the reason in `error` (and no file left), when the output
// cannot be created or awk cannot be started (for example because it is not installed).
bool RunAwk(const char* script, std::string& output, std::string& error);

#endif
