// tallylink.dll loaded as a caller loads it: a thread started and ended while it is loaded
// gets its banner lines in the log, and unloading it closes a link left open. (The 32-bit C
// caller binds the same DLL by its decorated names; threads are checked here, natively.)
#include <windows.h>

#include <string>

#include "link_fixture.h"

namespace {

DWORD WINAPI DoNothing(LPVOID) {
    return 0;
}

template <typename Function>
Function Bind(HMODULE dll, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

TEST(DllLifecycle, ThreadBannersAndCleanUpAtUnload) {
    TempDir dir;
    const std::string log_path = dir.File("dll.log");
    // The copy beside this program; the test program's own library is linked in statically.
    HMODULE dll = LoadLibraryA("tallylink.dll");
    ASSERT_NE(dll, nullptr) << "error " << GetLastError();
    auto set_log = Bind<void(__stdcall*)(const char*)>(dll, "SetFileLog");
    auto open_tcp = Bind<int(__stdcall*)(const char*, int, long, int)>(dll, "OpenTcpFiscal");
    ASSERT_NE(set_log, nullptr);
    ASSERT_NE(open_tcp, nullptr);
    set_log(log_path.c_str());

    HANDLE thread = CreateThread(nullptr, 0, DoNothing, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);

    FakePeer peer;
    peer.Run([](PeerConnection& connection) { connection.Quiet(2000); });
    EXPECT_GE(open_tcp("127.0.0.1", peer.port(), 3000, 0), 0);
    FreeLibrary(dll);
    peer.Join();

    const std::string log = ReadFile(log_path);
    EXPECT_NE(log.find(": Thread Attach: Tallylink DLL 32 bits Versi\xa2n 314\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(": Thread Detach: Tallylink DLL 32 bits Versi\xa2n 314\n"),
              std::string::npos)
        << log;
    const auto cleanup = log.find(": Llamo a CleanUp\n");
    ASSERT_NE(cleanup, std::string::npos) << log;
    EXPECT_NE(log.find("CloseComFiscal: Cierro Handler", cleanup), std::string::npos) << log;
    EXPECT_NE(log.find("Process Detach: Tallylink DLL 32 bits Versi\xa2n 314", cleanup),
              std::string::npos)
        << log;
}

}  // namespace
