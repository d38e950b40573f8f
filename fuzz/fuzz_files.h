// Files for the targets that read their input from disk: one temporary folder per fuzzing
// process, removed when the process ends.
#ifndef TALLY_FUZZ_FILES_H
#define TALLY_FUZZ_FILES_H

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

// The folder, with a trailing "/". It lies in memory where the machine has a memory file
// system: the savers under test flush every file to disk, which on a disk caps a target at a
// few dozen inputs a second.
inline const std::string& FuzzFolder() {
    // The exit handler reads the plain array: the string is destroyed before it runs.
    static char name[] = "/dev/shm/tally-fuzz-XXXXXX";
    static const std::string folder = [] {
        if (!mkdtemp(name)) {
            std::snprintf(name, sizeof name, "%s", "/tmp/tally-fuzz-XXXXXX");
            if (!mkdtemp(name)) abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(name, ignored);
        });
        return std::string(name) + "/";
    }();
    return folder;
}

// Writes `size` bytes as the whole content of the file at `path`.
inline void WriteFuzzFile(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);
}

#endif
