#include <windows.h>

#include <cstdlib>
#include <string>

#include "command_line_argument.h"
#include "play_awk.h"

namespace {

// Most bytes of awk's error output kept for the operator.
constexpr std::size_t kMessagesLimit = 4096;

// Closes a handle when the scope ends.
struct Handle {
    HANDLE h;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE && h != nullptr) CloseHandle(h);
    }
};

// The system's text for an error code (in UTF-8, as the console's texts are), without the line
// end it carries.
std::string SystemMessage(DWORD code) {
    wchar_t wide[512] = L"";
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       wide, sizeof wide / sizeof wide[0], nullptr);
    char utf8[1536] = "";
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), utf8,
                                          sizeof utf8, nullptr, nullptr);
    std::string text(utf8, bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.empty() ? "error " + std::to_string(code) : text;
}

// awk.exe in the folders of PATH only: not the current folder, which a sequence file may
// share with a program of the same name.
std::string FindAwk() {
    const char* path = std::getenv("PATH");
    if (path == nullptr || *path == '\0') return {};
    char found[MAX_PATH];
    const DWORD length = SearchPathA(path, "awk.exe", nullptr, sizeof found, found, nullptr);
    if (length == 0 || length >= sizeof found) return {};
    return found;
}

HANDLE Inheritable(const char* name, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A new file of its own in the user's temporary folder; its name goes to `name`.
bool CreatePrivateName(std::string& name, std::string& error) {
    char folder[MAX_PATH];
    char file[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, "awk", 0, file) == 0) {
        error = std::string("tallyterm-awk: ") + SystemMessage(GetLastError());
        return false;
    }
    name = file;
    return true;
}

// The start of a file (awk's error output), at most kMessagesLimit bytes.
std::string ReadStart(const std::string& name) {
    std::string text;
    Handle file{CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.h == INVALID_HANDLE_VALUE) return text;
    char chunk[512];
    DWORD n = 0;
    while (text.size() < kMessagesLimit && ReadFile(file.h, chunk, sizeof chunk, &n, nullptr) &&
           n > 0) {
        text.append(chunk, n);
    }
    if (text.size() > kMessagesLimit) text.resize(kMessagesLimit);
    return text;
}

}  // namespace

AwkRun RunAwk(const char* script) {
    AwkRun run;
    // Each file is removed again unless awk succeeded and the caller takes it.
    struct Remover {
        std::string name;
        ~Remover() {
            if (!name.empty()) DeleteFileA(name.c_str());
        }
    } output, messages;
    if (!CreatePrivateName(output.name, run.reason)) return run;
    if (!CreatePrivateName(messages.name, run.reason)) return run;
    Handle out{Inheritable(output.name.c_str(), GENERIC_WRITE, TRUNCATE_EXISTING)};
    if (out.h == INVALID_HANDLE_VALUE) {
        run.reason = output.name + ": " + SystemMessage(GetLastError());
        return run;
    }
    Handle err{Inheritable(messages.name.c_str(), GENERIC_WRITE, TRUNCATE_EXISTING)};
    if (err.h == INVALID_HANDLE_VALUE) {
        run.reason = messages.name + ": " + SystemMessage(GetLastError());
        return run;
    }
    // Without input of its own awk would read the keyboard, which is in raw mode: a script
    // with main rules would wait there for ever.
    Handle in{Inheritable("NUL", GENERIC_READ, OPEN_EXISTING)};
    if (in.h == INVALID_HANDLE_VALUE) {
        run.reason = "NUL: " + SystemMessage(GetLastError());
        return run;
    }
    const std::string awk = FindAwk();
    if (awk.empty()) {
        run.reason =
            "awk.exe no está en ninguna carpeta del PATH; instale awk y agregue su carpeta "
            "al PATH";
        return run;
    }

    // The program is named, not looked up by a shell: the script name is one argument,
    // whatever it holds.
    std::string command_line =
        tally::CommandLineArgument(awk) + " -f " + tally::CommandLineArgument(script);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.h;
    startup.hStdOutput = out.h;
    startup.hStdError = err.h;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(awk.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        run.reason = awk + ": " + SystemMessage(GetLastError());
        return run;
    }
    Handle thread{process.hThread};
    Handle child{process.hProcess};
    WaitForSingleObject(child.h, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(child.h, &code);
    CloseHandle(err.h);
    err.h = INVALID_HANDLE_VALUE;
    run.messages = ReadStart(messages.name);
    if (code == 0) {
        run.succeeded = true;
        run.output = output.name;
        output.name.clear();
    } else {
        run.reason = "awk terminó con el código de error " + std::to_string(code);
    }
    return run;
}
