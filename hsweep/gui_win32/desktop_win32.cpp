#include "desktop_win32.h"

#include <windows.h>
// The dialogs and the shell need the types of windows.h first.
#include <commdlg.h>
#include <shellapi.h>

#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {

namespace {

int Box(HWND owner, const std::string& text, UINT flags) {
    return MessageBoxW(owner, Wide(text).c_str(), Wide(ui::kCaption).c_str(),
                       flags | (owner ? 0u : static_cast<UINT>(MB_TASKMODAL)));
}

// The filter string of the file choosers: name, NUL, pattern, NUL, ..., NUL.
std::wstring FilterText(const std::vector<TFileFilter>& filters) {
    std::wstring text;
    for (const TFileFilter& filter : filters) {
        text += Wide(filter.Name);
        text += L'\0';
        text += Wide(filter.Pattern);
        text += L'\0';
    }
    text += L'\0';
    return text;
}

std::string Choose(HWND owner, const std::string& title, const std::vector<TFileFilter>& filters,
                   ui::TFileFolders& folders, bool save) {
    std::wstring file(32768, L'\0');
    const std::wstring filter = FilterText(filters);
    const std::wstring wideTitle = Wide(title);
    const std::wstring start = Wide(folders.StartFolder());
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = owner;
    choice.lpstrFilter = filter.c_str();
    choice.nFilterIndex = 1;
    choice.lpstrFile = file.data();
    choice.nMaxFile = static_cast<DWORD>(file.size());
    choice.lpstrInitialDir = start.c_str();
    choice.lpstrTitle = wideTitle.c_str();
    // The overwrite question is the window's own (with its caption and its default No).
    choice.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                   (save ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&choice) : GetOpenFileNameW(&choice);
    if (!chosen) return {};
    file.resize(wcslen(file.c_str()));
    const std::string path = Utf8(file);
    folders.Chosen(path);
    return path;
}

}  // namespace

void TWindowsDesktop::Inform(HWND owner, const std::string& text) {
    Box(owner, text, MB_OK | MB_ICONINFORMATION);
}

void TWindowsDesktop::ShowError(HWND owner, const std::string& text) {
    Box(owner, text, MB_OK | MB_ICONERROR);
}

bool TWindowsDesktop::AskYesNo(HWND owner, const std::string& text) {
    return Box(owner, text, MB_YESNO | MB_DEFBUTTON2 | MB_ICONINFORMATION) == IDYES;
}

std::string TWindowsDesktop::ChooseOpenFile(HWND owner, const std::string& title,
                                            const std::vector<TFileFilter>& filters,
                                            ui::TFileFolders& folders) {
    return Choose(owner, title, filters, folders, false);
}

std::string TWindowsDesktop::ChooseSaveFile(HWND owner, const std::string& title,
                                            const std::vector<TFileFilter>& filters,
                                            ui::TFileFolders& folders) {
    return Choose(owner, title, filters, folders, true);
}

bool TWindowsDesktop::OpenWebPage(HWND owner, const std::string& address) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // The shell answers a number above 32 when it opened the page.
    return result > 32;
}

TFileFilter FilterOf(const char* text) {
    std::string name = text;
    // Leading blanks of the old filter texts (" Any file(*.*)") are not shown.
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    std::string pattern = "*.*";
    const auto open = name.rfind('(');
    const auto close = name.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open + 1) {
        pattern = name.substr(open + 1, close - open - 1);
    }
    return {name, pattern};
}

std::string HomeFolder() {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", buffer, MAX_PATH * 2);
    if (length == 0 || length >= MAX_PATH * 2) return {};
    return Utf8(std::wstring(buffer, length));
}

}  // namespace hsweep::win32
