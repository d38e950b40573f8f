// The scanner's folders on Windows. Paths are in the system's ANSI code page, as the C library
// and std::filesystem take narrow paths there, so that every file call of the engine agrees.
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <filesystem>
#include <system_error>

#include "user_folders.h"

namespace hsweep {

std::string UserConfigFolder() {
    // The per-user (roaming) application data folder, where a user's settings belong.
    char folder[MAX_PATH];
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK &&
        folder[0] != '\0') {
        return folder;
    }
    char variable[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("APPDATA", variable, sizeof variable);
    if (length > 0 && length < sizeof variable) return variable;
    return "";
}

std::string ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length > 0 && length < sizeof path) {
        const std::filesystem::path program(path);
        if (program.has_parent_path()) return program.parent_path().string();
    }
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

}  // namespace hsweep
