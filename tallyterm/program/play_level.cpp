// Playback of one sequence file: reading its lines, sending its commands, and the directives
// that end it, nest further files in it, or go to the loop and timing handlers.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "console/file_system.h"
#include "play.h"
#include "play_awk.h"
#include "sending.h"
#include "split.h"
#include "state.h"
#include "utils.h"

int RecurseLevel = 1;

const InternalCmd InternalCmds[5] = {
    {"pause", 5, doPause}, {"sleep", 5, doSleep}, {"beginloop", 9, doLoop},
    {"endloop", 7, doRep}, {"", 0, nullptr},
};

namespace {

// What ..awk writes and then plays, in the current directory.
const char* const kAwkOutput = "tallyterm.awk";
const char* const kPressKey = "Presione una tecla para continuar...\n";
// Longest physical line kept while reading; anything longer is too long anyway.
constexpr std::size_t kReadLimit = 4096;

SequenceSender sender = &SendFiscalCommand;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

enum class LineRead { kLine, kTooLong, kEnd };

// The keyword after the two dots, compared case-insensitively over its own length.
bool IsDirective(const char* line, const char* keyword) {
    const char* s = line + 2;
    for (; *keyword; ++s, ++keyword) {
        const unsigned char a = static_cast<unsigned char>(*s);
        const unsigned char b = static_cast<unsigned char>(*keyword);
        if (a == '\0' || std::tolower(a) != b) return false;
    }
    return true;
}

// Cuts trailing characters of the default separator set (the SUB of a text file's end
// included).
void CutTrailingSeparators(std::string& line) {
    while (!line.empty() && line.back() != '\0' && std::strchr(fsdefault, line.back())) {
        line.pop_back();
    }
}

// One line of the file, up to its line feed, without trailing separators. A line that holds
// more than SEQUENCE_LINE_SIZE - 1 characters is reported as too long rather than split:
// its rest would otherwise be sent as a command of its own.
LineRead ReadLine(std::FILE* f, std::string& line) {
    line.clear();
    int c = std::getc(f);
    if (c == EOF) return LineRead::kEnd;
    bool overflow = false;
    for (; c != EOF && c != '\n'; c = std::getc(f)) {
        if (line.size() < kReadLimit) {
            line.push_back(static_cast<char>(c));
        } else {
            overflow = true;
        }
    }
    CutTrailingSeparators(line);
    line.resize(std::strlen(line.c_str()));  // a NUL byte ends the line as in a C string
    if (overflow || line.size() >= SEQUENCE_LINE_SIZE) return LineRead::kTooLong;
    return LineRead::kLine;
}

// The argument of a directive (see play.h), or an empty text.
std::string ArgumentOf(const std::string& line) {
    std::string copy = line;
    const char* field[2];
    const char* old = setfs(nullptr);
    const int count = split2(copy.data(), field, 2);
    setfs(old);
    return count == 2 ? field[1] : "";
}

// An included name relative to the folder of the including file, or to the current directory
// when that has none. Names are not cut: a cut name would open another file.
std::string IncludedName(const char* including, const std::string& name) {
    if (name[0] == '/' || name[0] == '\\') return name;
    std::string folder(std::strlen(including) + 1, '\0');
    folder.resize(GetPathName(including, folder.data(), static_cast<unsigned>(folder.size())));
    if (folder.empty()) {
        std::error_code ignored;
        folder = std::filesystem::current_path(ignored).string();
    }
    return folder + "/" + name;
}

// Room for one more nested file; otherwise says so (the current file then ends).
bool RoomToNest() {
    if (RecurseLevel + 1 <= MAX_RECURSE_LEVEL) return true;
    ShowLine("\nExcede de %d niveles de anidamiento !!\n", MAX_RECURSE_LEVEL + 1);
    WaitKey(kPressKey);
    return false;
}

int PlayNested(const char* name) {
    ++RecurseLevel;
    const int result = PlayLevel(name);
    --RecurseLevel;
    return result;
}

enum class Step { kNext, kStop, kFail };

Step Include(const char* filename, const std::string& line) {
    const std::string name = ArgumentOf(line);
    if (name.empty()) return Step::kNext;
    if (!RoomToNest()) return Step::kStop;
    return PlayNested(IncludedName(filename, name).c_str()) < 0 ? Step::kFail : Step::kNext;
}

Step Awk(const std::string& line) {
    const std::string script = ArgumentOf(line);
    if (script.empty()) return Step::kNext;
    if (!RoomToNest()) return Step::kStop;
    std::string error;
    if (!RunAwk(script.c_str(), kAwkOutput, error)) {
        ShowLine("\nNo se puede ejecutar awk con %s (%s)\n", script.c_str(), error.c_str());
        WaitKey(kPressKey);
        return Step::kFail;
    }
    return PlayNested(kAwkOutput) < 0 ? Step::kFail : Step::kNext;
}

Step Directive(const char* filename, std::string& line) {
    if (IsDirective(line.c_str(), "abort")) return Step::kStop;
    if (IsDirective(line.c_str(), "include")) return Include(filename, line);
    if (IsDirective(line.c_str(), "awk")) return Awk(line);
    return doInternalCommand(line.data()) < 0 ? Step::kFail : Step::kNext;
}

Step Command(const std::string& line) {
    if (LoopMode) {
        AddCmdLine(line.c_str());
        return Step::kNext;
    }
    return SendSequenceCommand(line.c_str()) ? Step::kNext : Step::kFail;
}

}  // namespace

SequenceSender SetSequenceSender(SequenceSender replacement) {
    SequenceSender previous = sender;
    sender = replacement ? replacement : &SendFiscalCommand;
    return previous;
}

bool SendSequenceCommand(const char* line) {
    char command[FISCAL_BUFFER_SIZE];
    std::strncpy(command, line, sizeof command - 1);
    command[sizeof command - 1] = '\0';
    const int result = sender(command, nullptr);
    return result >= 0 || result == -9;  // -9: the status request answered, an answer too
}

int doInternalCommand(char* s) {
    for (const InternalCmd* c = InternalCmds; c->Cmd[0] != '\0'; ++c) {
        if (IsDirective(s, c->Cmd)) return c->f(s) ? 0 : -1;
    }
    return 0;
}

int PlayLevel(const char* Filename) {
    File file(FileSystem::isdir(Filename) ? nullptr : std::fopen(Filename, "rb"));
    if (!file) {
        ShowLine("No se puede abrir el archivo %s\n", Filename);
        WaitKey(kPressKey);
        return -1;
    }

    std::string line;
    for (;;) {
        KeepAliveCounter = 0;
        const LineRead read = ReadLine(file.get(), line);
        if (read == LineRead::kEnd) return 0;
        if (line.compare(0, 2, "//") == 0) continue;  // a comment may be as long as it likes
        if (read == LineRead::kTooLong) {
            ShowLine("\nLínea de más de %d caracteres en %s\n", SEQUENCE_LINE_SIZE - 1, Filename);
            WaitKey(kPressKey);
            return -1;
        }
        if (line.empty()) continue;

        const Step step = line.compare(0, 2, "..") == 0 ? Directive(Filename, line) : Command(line);
        if (step == Step::kStop) return 0;
        if (step == Step::kFail) return -1;
    }
}
