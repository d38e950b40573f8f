#include <windows.h>

#include <algorithm>
#include <thread>

#include "command_line_argument.h"
#include "program_run.h"

namespace hsweep::test {
namespace {

void ReadAll(HANDLE from, std::string* into) {
    char block[65536];
    DWORD got = 0;
    while (ReadFile(from, block, sizeof block, &got, nullptr) && got > 0) into->append(block, got);
}

}  // namespace

TProgramRun RunProgram(const std::vector<std::string>& command, const std::string& input,
                       const TProgramLimits& limits) {
    TProgramRun run;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0)) return run;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) return run;
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) return run;
    // Our ends stay here.
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    std::string line;
    for (const auto& word : command)
        line += (line.empty() ? "" : " ") + tally::CommandLineArgument(word);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inRead;
    start.hStdOutput = outWrite;
    start.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED, nullptr, nullptr, &start, &process);
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (!started) {
        CloseHandle(inWrite);
        CloseHandle(outRead);
        CloseHandle(errRead);
        return run;
    }
    HANDLE job = nullptr;
    if (limits.memoryMiB > 0) {
        job = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION most{};
        most.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        most.ProcessMemoryLimit = limits.memoryMiB << 20;
        if (job) {
            SetInformationJobObject(job, JobObjectExtendedLimitInformation, &most, sizeof most);
            AssignProcessToJobObject(job, process.hProcess);
        }
    }
    ResumeThread(process.hThread);
    std::thread outReader(ReadAll, outRead, &run.out);
    std::thread errReader(ReadAll, errRead, &run.err);
    std::thread writer([inWrite, &input] {
        size_t done = 0;
        DWORD sent = 0;
        while (done < input.size() &&
               WriteFile(inWrite, input.data() + done,
                         static_cast<DWORD>(std::min<size_t>(input.size() - done, 65536)), &sent,
                         nullptr)) {
            done += sent;
        }
        CloseHandle(inWrite);
    });
    const bool ended = WaitForSingleObject(process.hProcess,
                                           static_cast<DWORD>(limits.timeoutMs)) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 255);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (ended && GetExitCodeProcess(process.hProcess, &code)) run.status = static_cast<int>(code);
    // A writer blocked on a full pipe fails once the program, the pipe's last reader, ended.
    writer.join();
    outReader.join();
    errReader.join();
    CloseHandle(outRead);
    CloseHandle(errRead);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (job) CloseHandle(job);
    return run;
}

}  // namespace hsweep::test
