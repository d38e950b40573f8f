// The option scanner and the address test of the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "getopt.h"

namespace {

struct IpCase {
    const char* text;
    bool address;
};

TEST(IsIPAddress, TellsAddressesFromPortNumbers) {
    const IpCase cases[] = {
        {"192.168.1.20", true},
        {"127.0.0.1", true},
        {"0.0.0.1", true},
        {"255.255.255.255", true},
        {"1.2.3.4.5", true},        // the fourth part reads as 4
        {"10.0.0.1.999999", true},  // only 15 characters are looked at
        {"0.0.0.0", false},         // all parts zero
        {"1..2.3", false},          // two dots in a row
        {".1.2.3", false},          // a dot first
        {"1.2.3.", false},          // a dot last
        {"1.2.3", false},           // three parts
        {"256.1.1.1", false},       // a part above 255
        {"1.2.3.256", false},
        {"1.2.3.4a", false},  // not a digit
        {"3", false},
        {"/dev/ttyS0", false},
        {"", false},
        {"host.example", false},
    };
    for (const IpCase& c : cases) {
        EXPECT_EQ(IsIPAddress(c.text), c.address) << c.text;
    }
}

struct ScanResult {
    std::string letters;    // letter per option returned, '?' for errors
    std::string arguments;  // the arguments returned, joined with '|'
    int optind;
};

ScanResult Scan(std::vector<std::string> words, const char* options = "vup:b:l:m:s:kr:c:etz") {
    words.insert(words.begin(), "tallyterm");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    Getopt::ResetGetopt();
    ScanResult result;
    for (int letter;
         (letter = Getopt::getopt(static_cast<int>(words.size()), argv.data(), options)) != -1;) {
        result.letters += static_cast<char>(letter);
        if (Getopt::optarg != nullptr) result.arguments += std::string(Getopt::optarg) + "|";
    }
    result.optind = Getopt::optind;
    return result;
}

struct ScanCase {
    std::vector<std::string> words;
    const char* letters;
    const char* arguments;
    int optind;
};

TEST(Getopt, ScansOptionsTheUsualWay) {
    const ScanCase cases[] = {
        {{"-v"}, "v", "", 2},
        {{"-vt"}, "vt", "", 2},                // several in one word
        {{"-p3"}, "p", "3|", 2},               // attached argument
        {{"-p", "3"}, "p", "3|", 3},           // argument in the next word
        {{"-vp", "3", "-t"}, "vpt", "3|", 4},  // argument after grouped letters
        {{"-vp3"}, "vp", "3|", 2},
        {{"-p", "-v"}, "p", "-v|", 3},  // the next word is the argument
        {{"-x"}, "?", "", 2},           // not listed
        {{"-vx", "-t"}, "v?t", "", 3},
        {{"-p"}, "?", "", 2},  // missing argument
        {{"-t", "-p"}, "t?", "", 3},
        {{"-:"}, "?", "", 2},              // ':' is never an option
        {{"file", "-v"}, "", "", 1},       // stops at the first non-option
        {{"-v", "-", "-t"}, "v", "", 2},   // a lone '-' is not an option
        {{"-v", "--", "-t"}, "v", "", 3},  // "--" ends the options
        {{}, "", "", 1},
        {{"-k", "-c", "host", "-r", "4001", "-e"}, "kcre", "host|4001|", 7},
    };
    for (const ScanCase& c : cases) {
        const ScanResult r = Scan(c.words);
        std::string joined;
        for (const auto& w : c.words) joined += w + " ";
        EXPECT_EQ(r.letters, c.letters) << joined;
        EXPECT_EQ(r.arguments, c.arguments) << joined;
        EXPECT_EQ(r.optind, c.optind) << joined;
    }
}

}  // namespace
