// The history file loader against any file content: lines are whole (no line end inside, at
// most 1023 characters), and writing them back and reading again gives the same lines.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzFolder() + "history";
    WriteFuzzFile(path, data, size);

    const std::vector<std::string> lines = Console::History::ReadHistoryFile(path);
    for (const std::string& line : lines) {
        if (line.size() > 1023) abort();
        if (line.find('\n') != std::string::npos) abort();
    }
    Console::History::RewriteHistoryFile(path, lines);
    if (Console::History::ReadHistoryFile(path) != lines) abort();
    return 0;
}
