// The shared library exports exactly the names of its public header: a caller's own functions
// never take the place of the library's helpers, and the library's helpers never take the
// place of the caller's.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tallylink.h"
#include "test_support.h"

// A caller with a function of its own that happens to share a name with a helper of the
// library (a four-digit hexadecimal reader that means something else here).
extern "C++" int xtoi(const char* text) {
    return text != nullptr ? 0x7777 : 0;
}

namespace {

// Name declared by a line of the header that starts with TALLY_API: the word just before the
// first '(', '[' or ';' (a function, an array or another object); empty for other lines.
std::string DeclaredName(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 10, "TALLY_API ") != 0) return "";
    std::size_t end = line.find_first_of("([;", start);
    if (end == std::string::npos) return "";
    while (end > start && line[end - 1] == ' ') --end;
    std::size_t begin = end;
    while (begin > start &&
           (std::isalnum(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '_'))
        --begin;
    return line.substr(begin, end - begin);
}

// Names declared with TALLY_API in the public header.
std::set<std::string> HeaderNames() {
    std::ifstream header(TALLY_SOURCE_DIR "/tallylink/include/tallylink.h");
    std::set<std::string> names;
    std::string line;
    while (std::getline(header, line)) {
        const std::string name = DeclaredName(line);
        if (!name.empty()) names.insert(name);
    }
    return names;
}

// Names the shared library defines in its dynamic symbol table.
std::set<std::string> ExportedNames() {
    const std::string command =
        "nm -D --defined-only " TALLY_BUILD_DIR "/lib/libtallylink.so 2>/dev/null";
    std::set<std::string> names;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        std::istringstream fields(line);
        std::string address, kind, name;
        if (fields >> address >> kind >> name) names.insert(name);
    }
    pclose(out);
    return names;
}

TEST(Exports, DynamicSymbolsAreExactlyTheHeadersNames) {
    const std::set<std::string> declared = HeaderNames();
    ASSERT_GE(declared.size(), 30u) << "the header's declarations were not found";
    EXPECT_TRUE(declared.count("Puertos") && declared.count("MandaPaqueteFiscal") &&
                declared.count("SetIdleHandler"));
    const std::set<std::string> exported = ExportedNames();
    ASSERT_FALSE(exported.empty()) << "nm could not read the library";
    for (const std::string& name : exported)
        EXPECT_TRUE(declared.count(name)) << "exported but not in the header: " << name;
    for (const std::string& name : declared)
        EXPECT_TRUE(exported.count(name)) << "in the header but not exported: " << name;
}

// This program defines its own xtoi; the library still checks answers with its own.
TEST(Exports, CallersOwnHelperDoesNotReplaceTheLibrarys) {
    ASSERT_EQ(xtoi("0000"), 0x7777);
    SetCommandRetries(1);
    FakePeer peer;
    peer.Run([](PeerConnection& c) {
        c.ReadPacket();
        c.Send("\x06" + Frame(0x22,
                              "*\x1c"
                              "0080\x1c"
                              "0600"));
        EXPECT_EQ(c.Read(1), "\x06") << "the answer's checksum was refused";
    });
    const int h = OpenTcpFiscal("127.0.0.1", peer.port(), 3000, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(UltimoStatus(h, &fiscal, &printer), 0);
    EXPECT_EQ(printer, 0x0080);
    EXPECT_EQ(fiscal, 0x0600);
    peer.Join();
    CloseComFiscal(h);
    SetCommandRetries(3);
}

}  // namespace
