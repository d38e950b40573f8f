// The external awk interpreter behind the ..awk directive of sequence files.
#ifndef TALLYTERM_PLAY_AWK_H
#define TALLYTERM_PLAY_AWK_H

#include <string>

// Runs awk (found on the search path) directly, without a shell, as `awk -f <script>`, with
// its standard output in `output` (created or emptied first) and no input, and waits for it
// to end. Its exit status is not looked at: a script that fails leaves what it wrote. Returns
// false, with the reason in `error`, when the output cannot be created or awk cannot be
// started (for example because it is not installed).
bool RunAwk(const char* script, const char* output, std::string& error);

#endif
