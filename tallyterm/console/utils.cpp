#include "utils.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/system.h"
#include "control_glyphs.h"
#include "fiscal_keys.h"

namespace {

constexpr int kShowBufferSize = 2000;
constexpr int kLogLineSize = 1024;

char BufShow[kShowBufferSize];
char Buffer[MAX_ANSWER + 1];
char buffer[MAX_BUFFER];

// Descriptor of "cmdtime.log", opened by the first LogTime of the run; -1 when that failed.
int timing_log = 0;
bool timing_log_tried = false;

unsigned int GenKey(tally::fiscal_keys::Variant variant, int argc, char** argv) {
    if (argc < 1 || argv == nullptr || argv[0] == nullptr) return 0;
    const int code = std::atoi(argv[0]);
    return tally::fiscal_keys::CheckValue(variant, code, argv + 1, argc - 1);
}

}  // namespace

void ClearScreen() {
    Console::ClearScreen();
}

int ShowLine(const char* fmt, ...) {
    if (fmt == nullptr) return 0;
    va_list args;
    va_start(args, fmt);
    int length = std::vsnprintf(BufShow, sizeof BufShow, fmt, args);
    va_end(args);
    if (length < 0) return 0;
    if (length >= kShowBufferSize) length = kShowBufferSize - 1;  // cut, never overrun
    Console::Print("%s", BufShow);
    Console::FlushOutput();
    return length;
}

bool KeyPressed() {
    return Console::KeyPressed();
}

int Getch() {
    char key = 0;
    switch (Console::GetKey(key)) {
        case Console::ESCAPE:
            return 27;
        case Console::REGULAR_KEY:
            return static_cast<int>(static_cast<signed char>(key));
        default:
            return 0;  // keys without a character: never 27 and never a letter
    }
}

int ESCPressed() {
    if (!Console::KeyPressed()) return 0;
    char key = 0;
    return Console::GetKey(key) == Console::ESCAPE ? 1 : 0;
}

int ESCTyped() {
    return Console::TakeEscape() ? 1 : 0;
}

void Echo(int c) {
    const char byte = static_cast<char>(c);
    Console::Write(std::string_view(&byte, 1));
}

std::string& PromptMark() {
    static std::string mark;
    return mark;
}

void SetPromptMark(const std::string& mark) {
    PromptMark() = mark;
}

std::string MarkedPrompt(const std::string& prompt) {
    if (PromptMark().empty()) return prompt;
    std::string marked = prompt;
    const std::size_t last_line = marked.rfind('\n');
    marked.insert(last_line == std::string::npos ? 0 : last_line + 1, PromptMark());
    return marked;
}

char* Ask(const char* msg, int* Len, int NL) {
    std::string prompt = NL ? "\n" : "";
    if (msg) prompt += msg;
    prompt = MarkedPrompt(prompt);
    std::string line;
    if (!Console::ReadLine(line, prompt, nullptr)) throw ESCPressedException();
    const std::size_t length = std::min<std::size_t>(line.size(), MAX_ANSWER);
    std::memcpy(Buffer, line.data(), length);
    Buffer[length] = '\0';
    if (Len) *Len = static_cast<int>(length);
    return Buffer;
}

int WaitKey(const char* s) {
    if (s) ShowLine("%s", s);
    return Getch();
}

unsigned long MarkTime() {
    return System::TickCount();
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    return *std::localtime(&now);  // single-threaded program
}

unsigned long TickDifference(unsigned long later, unsigned long earlier) {
    return (later - earlier) & 0xFFFFFFFFul;
}

unsigned long ElapsedMillisecs(unsigned long T) {
    return TickDifference(MarkTime(), T);
}

void LogTime(unsigned long elapsed, const char* cmd) {
    if (!timing_log_tried) {
        timing_log_tried = true;
        timing_log = System::CreateTruncated("cmdtime.log");
        if (timing_log < 0) {
            ShowFileError("cmdtime.log", errno);  // once: no further attempt this run
            ShowLine("No se registran los tiempos de los comandos.\n");
            return;
        }
    }
    if (timing_log >= 0) {
        char line[kLogLineSize];
        int length = std::snprintf(line, sizeof line, "%-8ld msec [%s]\r\n",
                                   static_cast<long>(elapsed), cmd ? cmd : "");
        if (length >= kLogLineSize) length = kLogLineSize - 1;
        if (length > 0) System::WriteAll(timing_log, line, static_cast<std::size_t>(length));
    }
    ShowLine("Tiempo   : %ld ms\n", static_cast<long>(elapsed));
}

void ShowFileError(const char* name, int error) {
    ShowLine("Error abriendo %s, errno %d\n", name, error);
    const char* reason = std::strerror(error);
    switch (error) {
        case ENXIO:
            reason =
                "es una tubería con nombre que nadie lee: inicie antes el lector o use un "
                "archivo común";
            break;
        case EISDIR:
            reason = "es una carpeta: indique un archivo";
            break;
        case ENOENT:
            reason = "la carpeta no existe";
            break;
        case EACCES:
        case EPERM:
            reason = "no hay permiso para escribirlo";
            break;
        default:
            break;
    }
    ShowLine("(%s)\n", reason);
}

unsigned int GenKeyVenezuela(int argc, char** argv) {
    return GenKey(tally::fiscal_keys::Variant::Venezuela, argc, argv);
}

unsigned int GenKeyPanama(int argc, char** argv) {
    return GenKey(tally::fiscal_keys::Variant::Panama, argc, argv);
}

void Delay(unsigned long msec) {
    System::SleepMillisecs(msec);
}

unsigned int GetPathName(const char* Filename, char* PathName, unsigned int SizeBuffer) {
    if (PathName == nullptr || SizeBuffer == 0) return 0;
    PathName[0] = '\0';
    if (Filename == nullptr || Filename[0] == '\0') return 0;
    std::size_t sep = std::strlen(Filename) - 1;
    while (sep > 0 && Filename[sep] != '/' && Filename[sep] != '\\') --sep;
    if (sep == 0) return 0;  // no separator, or only the first character
    const std::size_t length = std::min<std::size_t>(sep, SizeBuffer - 1);
    std::memcpy(PathName, Filename, length);
    PathName[length] = '\0';
    return static_cast<unsigned int>(length);
}

const char* ESCPrint(const char* f, ...) {
    static std::string shown;
    buffer[0] = '\0';
    if (f != nullptr) {
        va_list args;
        va_start(args, f);
        std::vsnprintf(buffer, sizeof buffer, f, args);
        va_end(args);
    }
    // Commands and answers come from outside: their control bytes, line breaks included, are
    // shown as glyphs and never reach the terminal.
    shown = tally::codepage::ControlGlyphs(buffer);
    return shown.c_str();
}
