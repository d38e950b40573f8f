// A stand-in for awk.exe in the tests of the ..awk directive: called as `awk -f SCRIPT`, it
// writes the lines of SCRIPT to its standard output, the way a script that prints them would.
// When its standard input does not end at once (it was not given the NUL device), it writes
// the line "ENTRADA" instead, so that a test sees which input it had; other arguments give
// exit status 2 and nothing written.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "-f") != 0) return 2;
    if (std::fgetc(stdin) != EOF) {
        std::puts("ENTRADA");
        return 0;
    }
    std::FILE* script = std::fopen(argv[2], "rb");
    if (script == nullptr) return 2;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, script)) > 0;) {
        std::fwrite(buffer, 1, n, stdout);
    }
    std::fclose(script);
    return 0;
}
