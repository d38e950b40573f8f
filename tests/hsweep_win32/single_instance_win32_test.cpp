// Two starts of hsweep.exe: the second finds the first window by its class, posts it the
// activation message and ends; the first comes to the front with its maximised state kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "main_window_win32.h"

namespace hsweep::win32::test {
namespace {

using namespace std::chrono_literals;

struct TProcess {
    PROCESS_INFORMATION Info{};
    bool Start(const std::wstring& program) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring line = L"\"" + program + L"\"";
        return CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &Info) != FALSE;
    }
    // The exit code, or nullopt while it runs after the limit.
    std::optional<DWORD> Wait(DWORD ms) {
        if (WaitForSingleObject(Info.hProcess, ms) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(Info.hProcess, &code);
        return code;
    }
    ~TProcess() {
        if (Info.hProcess) {
            if (WaitForSingleObject(Info.hProcess, 0) != WAIT_OBJECT_0)
                TerminateProcess(Info.hProcess, 1);
            CloseHandle(Info.hProcess);
            CloseHandle(Info.hThread);
        }
    }
};

template <class TCheck>
bool WaitFor(TCheck check, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!check()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(50);
    }
    return true;
}

TEST(SingleInstanceTest, ASecondStartBringsTheFirstWindowBackMaximised) {
    ASSERT_EQ(FindWindowW(kMainWindowClass, nullptr), nullptr) << "a window runs already";
    const std::wstring program = L"" HSWEEP_PROGRAM;
    TProcess first;
    ASSERT_TRUE(first.Start(program));
    HWND window = nullptr;
    ASSERT_TRUE(
        WaitFor([&] { return (window = FindWindowW(kMainWindowClass, nullptr)) != nullptr; }, 60s));
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(window) != FALSE; }, 30s));
    ShowWindow(window, SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(window) != FALSE; }, 10s));
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(window) != FALSE; }, 10s));

    TProcess second;
    ASSERT_TRUE(second.Start(program));
    const auto code = second.Wait(60000);
    ASSERT_TRUE(code.has_value()) << "the second start did not end";
    EXPECT_EQ(*code, 0u);
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(window); }, 10s));
    // Restored into the state it had: maximised.
    EXPECT_TRUE(WaitFor([&] { return IsZoomed(window) != FALSE; }, 10s));
    EXPECT_EQ(FindWindowW(kMainWindowClass, nullptr), window);

    // Closed, the first start ends too.
    PostMessageW(window, WM_CLOSE, 0, 0);
    const auto firstCode = first.Wait(60000);
    ASSERT_TRUE(firstCode.has_value());
    EXPECT_EQ(*firstCode, 0u);
}

}  // namespace
}  // namespace hsweep::win32::test
