// Playback of one sequence file: reading its lines, sending its commands, and the directives
// that end it, nest further files in it, or go to the loop and timing handlers.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/file_system.h"
#include "console/visible_text.h"
#include "play.h"
#include "play_awk.h"
#include "result_words.h"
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

const char* const kPressKey = "Presione una tecla para continuar...\n";
// Longest physical line kept while reading; anything longer is too long anyway.
constexpr std::size_t kReadLimit = 4096;

SequenceSender sender = &SendFiscalCommand;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// One file being played: what is read, the name the operator knows it by, and the folder that
// relative names of its ..include lines are taken from (empty: the current directory).
struct Level {
    std::string path;
    std::string shown;
    std::string folder;
};

// The files of the levels being played, outermost first.
std::vector<std::string> open_levels;

struct OpenLevel {
    explicit OpenLevel(const std::string& path) { open_levels.push_back(path); }
    ~OpenLevel() { open_levels.pop_back(); }
};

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

// The folder of a file's name (GetPathName), where the names it includes are taken from.
std::string FolderOf(const std::string& name) {
    std::string folder(name.size() + 1, '\0');
    folder.resize(GetPathName(name.c_str(), folder.data(), static_cast<unsigned>(folder.size())));
    return folder;
}

// An included name relative to the including level's folder, or to the current directory
// when that has none. Names are not cut: a cut name would open another file.
std::string IncludedName(const Level& including, const std::string& name) {
    if (name[0] == '/' || name[0] == '\\') return name;
    std::string folder = including.folder;
    if (folder.empty()) {
        std::error_code ignored;
        folder = std::filesystem::current_path(ignored).string();
    }
    return folder + "/" + name;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

// Room for one more nested file; otherwise says so. Any key but ESC then ends only the
// current file; ESC stops the playback.
enum class Step { kNext, kStop, kFail };

Step RoomToNest() {
    if (RecurseLevel + 1 <= MAX_RECURSE_LEVEL) return Step::kNext;
    ShowLine("\nExcede de %d niveles de anidamiento !!\n", MAX_RECURSE_LEVEL + 1);
    if (WaitKey(kPressKey) != 27) return Step::kStop;
    NoteStopReason("se presionó ESC");
    return Step::kFail;
}

int PlayFile(const Level& level);

Step PlayNested(const Level& level) {
    ++RecurseLevel;
    const int result = PlayFile(level);
    --RecurseLevel;
    return result < 0 ? Step::kFail : Step::kNext;
}

Step Include(const Level& including, const std::string& line) {
    const std::string name = ArgumentOf(line);
    if (name.empty()) return Step::kNext;
    const std::string path = IncludedName(including, name);
    for (const std::string& open : open_levels) {
        if (SameFile(path, open)) {
            // It would play itself again and again, each time from the start.
            NoteStopReason(name + " se incluye a sí mismo");
            return Step::kFail;
        }
    }
    const Step room = RoomToNest();
    if (room != Step::kNext) return room;
    return PlayNested(Level{path, path, FolderOf(path)});
}

// awk's error output as text, a line at a time, its control bytes as visible marks.
void ShowAwkMessages(const std::string& messages) {
    std::size_t start = 0;
    while (start < messages.size()) {
        std::size_t end = messages.find('\n', start);
        if (end == std::string::npos) end = messages.size();
        std::string line = messages.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ShowLine("  %s\n", Console::VisibleText(line).c_str());
        start = end + 1;
    }
}

Step Awk(const std::string& line) {
    const std::string script = ArgumentOf(line);
    if (script.empty()) return Step::kNext;
    const Step room = RoomToNest();
    if (room != Step::kNext) return room;
    const AwkRun run = RunAwk(script.c_str());
    if (!run.succeeded) {
        ShowLine("\nNo se puede ejecutar awk con %s (%s)\n", script.c_str(), run.reason.c_str());
        if (!run.messages.empty()) {
            ShowLine("Mensajes de awk:\n");
            ShowAwkMessages(run.messages);
        }
        NoteStopReason("no se puede ejecutar awk con " + script + " (" + run.reason + ")");
        return Step::kFail;
    }
    const Step step = PlayNested(Level{run.output, "la salida de awk con " + script, ""});
    std::error_code ignored;
    std::filesystem::remove(run.output, ignored);
    return step;
}

bool IsInternalCommand(const char* line) {
    for (const InternalCmd* c = InternalCmds; c->Cmd[0] != '\0'; ++c) {
        if (IsDirective(line, c->Cmd)) return true;
    }
    return false;
}

Step Directive(const Level& level, std::string& line, unsigned long number) {
    if (IsDirective(line.c_str(), "abort")) return Step::kStop;
    if (IsDirective(line.c_str(), "include")) return Include(level, line);
    if (IsDirective(line.c_str(), "awk")) return Awk(line);
    if (!IsInternalCommand(line.c_str())) {
        // Ignored, but said: a mistyped ..sleep or ..include must not pass for one.
        ShowLine("Directiva desconocida en %s, línea %lu: %s (se ignora)\n", level.shown.c_str(),
                 number, ESCPrint("%s", line.c_str()));
        return Step::kNext;
    }
    return doInternalCommand(line.data()) < 0 ? Step::kFail : Step::kNext;
}

Step Command(const std::string& line) {
    if (LoopMode) {
        AddCmdLine(line.c_str());
        return Step::kNext;
    }
    return SendSequenceCommand(line.c_str()) ? Step::kNext : Step::kFail;
}

// The command file of -s grows with every command sent: played, it would feed on itself.
bool IsCommandsFile(const std::string& path) {
    return SaveCommands && CommandsFile[0] != '\0' && SameFile(path, CommandsFile);
}

int PlayFile(const Level& level) {
    if (IsCommandsFile(level.path)) {
        ShowLine("\nNo se reproduce %s: es el archivo de comandos de -s\n", level.shown.c_str());
        NoteStopReason(level.shown + " es el archivo de comandos de -s");
        return -1;
    }
    File file(FileSystem::isdir(level.path.c_str()) ? nullptr
                                                    : std::fopen(level.path.c_str(), "rb"));
    if (!file) {
        ShowLine("No se puede abrir el archivo %s\n", level.shown.c_str());
        WaitKey(kPressKey);
        NoteStopReason("no se puede abrir el archivo " + level.shown);
        return -1;
    }
    const OpenLevel open(level.path);

    std::string line;
    for (unsigned long number = 1;; ++number) {
        KeepAliveCounter = 0;
        const LineRead read = ReadLine(file.get(), line);
        if (read == LineRead::kEnd) return 0;
        if (line.compare(0, 2, "//") == 0) continue;  // a comment may be as long as it likes
        Step step = Step::kNext;
        NotePlayingPlace(level.shown, number);
        if (read == LineRead::kTooLong) {
            NoteStopReason("línea de más de " + std::to_string(SEQUENCE_LINE_SIZE - 1) +
                           " caracteres");
            step = Step::kFail;
        } else if (line.empty()) {
            continue;
        } else {
            step = line.compare(0, 2, "..") == 0 ? Directive(level, line, number) : Command(line);
        }
        if (step == Step::kStop) return 0;
        if (step == Step::kFail) {
            NoteStopPlace(level.shown, number);
            return -1;
        }
    }
}

}  // namespace

SequenceSender SetSequenceSender(SequenceSender replacement) {
    SequenceSender previous = sender;
    sender = replacement ? replacement : &SendFiscalCommand;
    return previous;
}

bool SendSequenceCommand(const char* line) {
    // Checked here rather than left to the sender, so that the end message can say why.
    if (ESCPressed()) {
        NoteStopReason("se presionó ESC");
        return false;
    }
    char command[FISCAL_BUFFER_SIZE];
    std::strncpy(command, line, sizeof command - 1);
    command[sizeof command - 1] = '\0';
    const int result = sender(command, nullptr);
    if (!ExchangeFailed(result)) {
        // Playback goes on past a refusal; the end message lists them.
        if (!AnswerErrors().empty()) {
            NoteRefusedCommand(ESCPrint("%s", command), AnswerErrors());
        }
        return true;
    }
    if (ExchangeAbortedByOperator()) {
        NoteStopReason("se interrumpió con ESC el comando [" +
                       std::string(ESCPrint("%s", command)) + "]");
        return false;
    }
    NoteStopReason("falló el comando [" + std::string(ESCPrint("%s", command)) +
                   "]: " + ResultInWords(result, NetClientMode != 0));
    return false;
}

int doInternalCommand(char* s) {
    for (const InternalCmd* c = InternalCmds; c->Cmd[0] != '\0'; ++c) {
        if (IsDirective(s, c->Cmd)) return c->f(s) ? 0 : -1;
    }
    return 0;
}

int PlayLevel(const char* Filename) {
    return PlayFile(Level{Filename, Filename, FolderOf(Filename)});
}
