// What the window asks of the desktop around it: message boxes captioned "Hostsweep", the
// system's file choosers, and the user's browser. The window goes through this interface
// alone, so that tests can answer in place of a user (desktop tests run the real ones).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "file_folders.h"

namespace hsweep::win32 {

struct TFileFilter {
    std::string Name;     // "IP List files (*.lst)"
    std::string Pattern;  // "*.lst"
};

class TDesktop {
  public:
    virtual ~TDesktop() = default;
    virtual void Inform(HWND owner, const std::string& text) = 0;
    virtual void ShowError(HWND owner, const std::string& text) = 0;
    // Yes and No, No the default.
    virtual bool AskYesNo(HWND owner, const std::string& text) = 0;
    // "" when the user cancels.
    virtual std::string ChooseOpenFile(HWND owner, const std::string& title,
                                       const std::vector<TFileFilter>& filters,
                                       ui::TFileFolders& folders) = 0;
    virtual std::string ChooseSaveFile(HWND owner, const std::string& title,
                                       const std::vector<TFileFilter>& filters,
                                       ui::TFileFolders& folders) = 0;
    // False when the system opened nothing.
    virtual bool OpenWebPage(HWND owner, const std::string& address) = 0;
};

// The system's own message boxes, file choosers and shell.
class TWindowsDesktop : public TDesktop {
  public:
    void Inform(HWND owner, const std::string& text) override;
    void ShowError(HWND owner, const std::string& text) override;
    bool AskYesNo(HWND owner, const std::string& text) override;
    std::string ChooseOpenFile(HWND owner, const std::string& title,
                               const std::vector<TFileFilter>& filters,
                               ui::TFileFolders& folders) override;
    std::string ChooseSaveFile(HWND owner, const std::string& title,
                               const std::vector<TFileFilter>& filters,
                               ui::TFileFolders& folders) override;
    bool OpenWebPage(HWND owner, const std::string& address) override;
};

// The filter from the window's texts: "IP List files (*.lst)" gives pattern "*.lst".
TFileFilter FilterOf(const char* text);
// The user's home folder (%USERPROFILE%), where the first file chooser opens.
std::string HomeFolder();

}  // namespace hsweep::win32
