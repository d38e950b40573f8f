// console-event.exe c|break READY-FILE OUT-FILE ERR-FILE "PROGRAM ARGS..."
//
// Starts the command line (one argument, quoted as the program expects) on this console, its
// standard output and error into the two files, waits until READY-FILE exists (the test makes
// it once the program is busy), then sends the console control event that a user's Ctrl+C or
// Ctrl+Break sends, and waits for the program to end. Prints how long the program took after
// the event; exits with the program's status, or 100 and a reason when the run failed.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kCannotRun = 100;
constexpr DWORD kReadyWaitMs = 120000;
constexpr DWORD kEndWaitMs = 120000;

BOOL WINAPI IgnoreControl(DWORD event) {
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
}

int Fail(const char* what) {
    std::fprintf(stderr, "console-event: %s (error %lu)\n", what, GetLastError());
    return kCannotRun;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 || (std::strcmp(argv[1], "c") != 0 && std::strcmp(argv[1], "break") != 0)) {
        std::fprintf(stderr,
                     "usage: console-event c|break READY-FILE OUT-FILE ERR-FILE "
                     "\"PROGRAM ARGS...\"\n");
        return kCannotRun;
    }
    const bool ctrlC = std::strcmp(argv[1], "c") == 0;
    std::string commandLine = argv[5];
    // Started without a console (wine from a pipe), it makes one, which the program shares.
    AllocConsole();
    if (!SetConsoleCtrlHandler(IgnoreControl, TRUE)) return Fail("cannot ignore the events");

    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE out = CreateFileA(argv[3], GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE err = CreateFileA(argv[4], GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        return Fail("cannot make the output files");
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // Ctrl+Break goes to the program's own process group; Ctrl+C to every process on the
    // console, as the key's does (a process group of its own would not get it).
    const DWORD flags = ctrlC ? 0 : CREATE_NEW_PROCESS_GROUP;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        nullptr, &startup, &process)) {
        return Fail("cannot start the program");
    }
    CloseHandle(process.hThread);
    CloseHandle(out);
    CloseHandle(err);
    for (DWORD waited = 0; GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES; waited += 50) {
        if (waited >= kReadyWaitMs || WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, kCannotRun);
            std::fprintf(stderr, "console-event: the program never became ready\n");
            return kCannotRun;
        }
    }
    const auto sent = std::chrono::steady_clock::now();
    const DWORD group = ctrlC ? 0 : process.dwProcessId;
    if (!GenerateConsoleCtrlEvent(ctrlC ? CTRL_C_EVENT : CTRL_BREAK_EVENT, group)) {
        const int status = Fail("cannot send the event");
        TerminateProcess(process.hProcess, kCannotRun);
        return status;
    }
    if (WaitForSingleObject(process.hProcess, kEndWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, kCannotRun);
        std::fprintf(stderr, "console-event: the program did not end after the event\n");
        return kCannotRun;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - sent);
    DWORD status = kCannotRun;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    std::fprintf(stderr, "console-event: the program ended %lld ms after the event, status %lu\n",
                 static_cast<long long>(took.count()), status);
    return static_cast<int>(status);
}
