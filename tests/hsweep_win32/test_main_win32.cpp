// The window tests' main: wine draws the windows' frames itself (there is no window manager on
// the test's X server), so the screenshots show the title bars as Windows draws them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!getenv("DISPLAY")) {
        fputs(
            "hsweep window tests: no X display; run them under scripts/with-xvfb "
            "(make test-win32 does)\n",
            stderr);
        return 1;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        const wchar_t no[] = L"N";
        RegSetValueExW(key, L"Decorated", 0, REG_SZ, reinterpret_cast<const BYTE*>(no), sizeof(no));
        RegCloseKey(key);
    }
    // A crash ends the test program at once instead of waiting in wine's debugger.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE,
                        L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        const wchar_t none[] = L"";
        RegSetValueExW(key, L"Debugger", 0, REG_SZ, reinterpret_cast<const BYTE*>(none),
                       sizeof(none));
        RegCloseKey(key);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
