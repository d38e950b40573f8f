// The console's command line: the option scanner over any words returns only listed letters,
// '?' or the end, with arguments inside the words; IsIPAddress over any text.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "getopt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char kOptions[] = "vup:b:l:m:s:kr:c:etz";
    // Words separated by NUL bytes, after the program name.
    std::vector<std::string> words{"tallyterm"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<std::vector<char>> storage;
    std::vector<char*> argv;
    for (const std::string& w : words) storage.emplace_back(w.c_str(), w.c_str() + w.size() + 1);
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    Getopt::ResetGetopt();
    int c;
    int steps = 0;
    while ((c = Getopt::getopt(argc, argv.data(), kOptions)) != -1) {
        if (++steps > 4 * static_cast<int>(size) + 8) abort();  // always moves on
        if (c != '?' && (c == ':' || !std::strchr(kOptions, c))) abort();
        if (Getopt::optind < 1 || Getopt::optind > argc) abort();
        const char* colon = std::strchr(kOptions, c);
        if (c != '?' && colon && colon[1] == ':') {
            bool inside = false;
            for (auto& s : storage) {
                if (Getopt::optarg >= s.data() && Getopt::optarg < s.data() + s.size())
                    inside = true;
            }
            if (!inside) abort();
        }
        if (Getopt::optarg) (void)IsIPAddress(Getopt::optarg);
    }
    for (const std::string& w : words) {
        if (IsIPAddress(w.c_str())) {
            const std::string head = w.substr(0, 15);
            if (head.find_first_not_of("0123456789.") != std::string::npos) abort();
        }
    }
    return 0;
}
