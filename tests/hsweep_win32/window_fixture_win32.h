// What the window tests share: a main window over the real engine and a temporary settings
// folder, a message pump with a generous limit, a desktop that answers in place of the user,
// key strokes sent to the focused control, and screenshots into build-win64/screenshots/.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop_win32.h"
#include "main_window_win32.h"
#include "net_probes.h"

namespace hsweep::win32::test {

// Answers the window's questions as a test says, and records what it was told.
class TTestDesktop : public TDesktop {
  public:
    void Inform(HWND, const std::string& text) override { Told.push_back(text); }
    void ShowError(HWND, const std::string& text) override { Errors.push_back(text); }
    bool AskYesNo(HWND, const std::string& text) override {
        Asked.push_back(text);
        return Answer;
    }
    std::string ChooseOpenFile(HWND, const std::string& title,
                               const std::vector<TFileFilter>& filters,
                               ui::TFileFolders&) override {
        Titles.push_back(title);
        Filters = filters;
        return Next();
    }
    std::string ChooseSaveFile(HWND, const std::string& title,
                               const std::vector<TFileFilter>& filters,
                               ui::TFileFolders&) override {
        Titles.push_back(title);
        Filters = filters;
        return Next();
    }
    bool OpenWebPage(HWND, const std::string& address) override {
        Pages.push_back(address);
        return true;
    }

    std::deque<std::string> Files;  // the answers of the file choosers, in turn
    bool Answer = true;
    std::vector<std::string> Told, Errors, Asked, Titles, Pages;
    std::vector<TFileFilter> Filters;

  private:
    std::string Next() {
        if (Files.empty()) return {};
        std::string file = Files.front();
        Files.pop_front();
        return file;
    }
};

// Runs the thread's messages until done() or the limit; false when the limit came first.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60),
               TfrmMain* window = nullptr);
// Runs the messages that are waiting now and those of the next moment.
void Pump(std::chrono::milliseconds during = std::chrono::milliseconds(100),
          TfrmMain* window = nullptr);

// A key stroke to the control with the focus: the key down, then its character if it has one.
void Press(UINT virtualKey, wchar_t typed = 0);
// Types text into the focused control, a character at a time (digits, '.', ' ').
void Type(const std::string& text);

// The window's picture as the screen shows it, written as a PNG file into the build's
// screenshots folder; returns the file's path.
std::string Screenshot(HWND window, const std::string& name);

// A click on the header of the list's column, as the list view reports it.
void ClickColumn(TfrmMain& window, int column);
// The IP Address column as the list view shows it, top to bottom.
std::vector<std::string> ShownAddresses(TfrmMain& window);

// A folder of its own for each test, removed afterwards.
std::filesystem::path TempFolder();

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Makes and shows the window over settings written first into options.ini.
    void Open(const std::function<void(TOptionsSetting&)>& settings = {});
    void Click(HWND button);
    void Command(ui::TCommand command);
    // Waits until no scan runs (the toggle shows Start again).
    bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(90));

    std::filesystem::path folder_;
    std::string settingsPath_;
    std::unique_ptr<TNetProbes> probes_;
    TTestDesktop desktop_;
    std::unique_ptr<TfrmMain> window_;
};

}  // namespace hsweep::win32::test
