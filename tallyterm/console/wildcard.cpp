// File-name wildcard matching, as the console has always matched names.
#include <cctype>
#include <cstring>

#include "file_system.h"

namespace FileSystem {

namespace {

bool SameLetter(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

}  // namespace

bool match_filename(const char* filename, const char* pattern, bool /*case_insensitive*/) {
    if (filename == nullptr || pattern == nullptr) return false;
    if (std::strcmp(pattern, match_all_files()) == 0) return true;  // with or without extension
    // Greedy match with one backtrack point: the last "*" seen and where the name stood then.
    const char* star = nullptr;
    const char* resume = nullptr;
    const char* n = filename;
    const char* p = pattern;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && SameLetter(*p, *n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

const char* match_all_files() {
    return "*.*";
}

const char* basename(const char* fullpath) {
    if (fullpath == nullptr) return nullptr;
    const char* base = fullpath;
    for (const char* c = fullpath; *c; ++c) {
        if (*c == '/' || *c == '\\') base = c + 1;
    }
    return base;
}

}  // namespace FileSystem
