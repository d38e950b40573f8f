// Runs a program of the build for a test: arguments, bytes on its standard input, its output
// and exit status. Platform files: program_run_posix.cpp, program_run_win32.cpp.
#pragma once

#include <string>
#include <vector>

namespace hsweep::test {

struct TProgramRun {
    int status = -1;  // the exit status; -1 when it did not end by itself in time or crashed
    std::string out, err;
};

struct TProgramLimits {
    int timeoutMs = 20000;  // the program is killed after this long
    size_t memoryMiB = 0;   // most address space (Linux) or committed memory (Windows); 0: none
};

// program, then arguments. Standard input gets input and then its end.
TProgramRun RunProgram(const std::vector<std::string>& command, const std::string& input = "",
                       const TProgramLimits& limits = {});

}  // namespace hsweep::test
