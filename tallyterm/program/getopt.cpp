#include "getopt.h"

#include <cstdlib>
#include <cstring>

#include "split.h"

namespace Getopt {

int optind = 1;
char* optarg = nullptr;
int optopt = 0;

namespace {

// Position inside a word that holds several options (-vt); null between words.
const char* next_letter = nullptr;

}  // namespace

void ResetGetopt() {
    optind = 1;
    optarg = nullptr;
    next_letter = nullptr;
}

int getopt(int argc, char** argv, const char* options) {
    optarg = nullptr;
    if (next_letter == nullptr || *next_letter == '\0') {
        if (optind >= argc || argv[optind] == nullptr) return -1;
        const char* word = argv[optind];
        if (word[0] != '-' || word[1] == '\0') return -1;
        if (std::strcmp(word, "--") == 0) {
            ++optind;
            return -1;
        }
        next_letter = word + 1;
    }
    const char letter = *next_letter++;
    optopt = static_cast<unsigned char>(letter);
    const char* spec = letter == ':' ? nullptr : std::strchr(options, letter);
    const bool word_done = *next_letter == '\0';
    if (spec == nullptr) {
        if (word_done) ++optind;
        return '?';
    }
    if (spec[1] != ':') {
        if (word_done) ++optind;
        return letter;
    }
    // The option takes an argument: the rest of this word, or the next word.
    if (!word_done) {
        optarg = const_cast<char*>(next_letter);
        ++optind;
    } else if (optind + 1 < argc && argv[optind + 1] != nullptr) {
        optarg = argv[optind + 1];
        optind += 2;
    } else {
        ++optind;
        next_letter = nullptr;
        return '?';
    }
    next_letter = nullptr;
    return letter;
}

}  // namespace Getopt

bool IsIPAddress(const char* text) {
    if (text == nullptr) return false;
    char copy[16];
    std::size_t length = 0;
    while (length < 15 && text[length] != '\0') {
        copy[length] = text[length];
        ++length;
    }
    copy[length] = '\0';

    bool after_dot = false;  // state B; state A at the start and after a digit
    for (std::size_t i = 0; i < length; ++i) {
        const char c = copy[i];
        const bool digit = c >= '0' && c <= '9';
        if (after_dot) {
            if (!digit) return false;
            after_dot = false;
        } else if (c == '.') {
            if (i == 0) return false;
            after_dot = true;
        } else if (!digit) {
            return false;
        }
    }
    if (after_dot) return false;

    const char* parts[4];
    const char* previous = setfs(".");
    const int count = split(copy, parts, 4);
    setfs(previous);
    if (count != 4) return false;
    bool all_zero = true;
    for (const char* part : parts) {
        const long value = std::strtol(part, nullptr, 10);
        if (value >= 256) return false;
        if (value != 0) all_zero = false;
    }
    return !all_zero;
}
