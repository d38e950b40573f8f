// The Windows half of the test helpers: temporary folders. (The tests that start programs of
// the build run on Linux only.)
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    char base[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof base, base);
    if (n == 0 || n > MAX_PATH) return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = std::string(base) + "tallylink-test-" +
                                std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(counter++);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

namespace {
// Output reaches the log line by line, so a crash under wine still shows where it happened.
const int unbuffered_output = [] {
    setvbuf(stdout, nullptr, _IONBF, 0);
    return 0;
}();
}  // namespace
