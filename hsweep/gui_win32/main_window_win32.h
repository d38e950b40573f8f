// TfrmMain on Windows: the scanner's main window on the Win32 API and the common controls. It
// draws the shared window logic (ui::TScanPresenter through ui::TWindowView): menus, tool bar
// and accelerators come from the command table, captions and texts from window_texts.h,
// enabled and checked states from CommandStates. The result list lvMain is a virtual list
// view in report mode over the engine's THostList, so a million rows cost nothing to show.
#pragma once

#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "desktop_win32.h"
#include "file_folders.h"
#include "ip_edit_win32.h"
#include "options_setting.h"
#include "scan_presenter.h"
#include "window_engine.h"
#include "window_view.h"

namespace hsweep::win32 {

// The main window's class: a later start of the program finds the running window by it.
inline constexpr const wchar_t* kMainWindowClass = L"Hostsweep Made by Velmora Software";
// What a later start posts to the running window (both parameters 0).
inline constexpr UINT kActivateMessage = 0x2610;

class TfrmMain : public ui::TWindowView {
  public:
    using TEngineMaker =
        std::function<std::unique_ptr<TWindowEngine>(TScanView& view, TOptionsSetting& settings)>;

    // Loads the settings (settingsPath: "" for the per-user "options.ini") and makes the
    // window, hidden. desktop must outlive the window.
    TfrmMain(const TEngineMaker& makeEngine, TDesktop& desktop, std::string settingsPath = "");
    ~TfrmMain() override;
    TfrmMain(const TfrmMain&) = delete;
    TfrmMain& operator=(const TfrmMain&) = delete;

    HWND Handle() const { return window_; }
    // Places the window as the settings say (maximised, or the stored or centred rectangle),
    // shows it and fills the range fields at this first display.
    void Show(int showCommand = SW_SHOWNORMAL);
    // The program's loop: accelerators and the keyboard navigation between the controls.
    bool PreTranslate(MSG& message);
    // The program ends when the window is destroyed (a test's window does not).
    bool QuitOnDestroy = true;
    bool Closed() const { return window_ == nullptr; }

    // --- what tests and the program reach ---
    TWindowEngine& Engine() { return *engine_; }
    ui::TScanPresenter& Presenter() { return *presenter_; }
    TOptionsSetting& Settings() { return settings_; }
    const std::string& SettingsPath() const { return settingsPath_; }
    TRIPEdit& StartField() { return *reStartIP_; }
    TRIPEdit& EndField() { return *reEndIP_; }
    HMENU Menu() const { return GetMenu(window_); }
    HWND ToolBar() const { return toolBar_; }
    HWND StatusBar() const { return statusBar_; }
    HWND ProgressBar() const { return progressBar_; }
    HWND ListView() const { return lvMain_; }
    // A control of the window by its form name ("bStartScan", "lvMain", "cbCustomIPList").
    HWND Control(const std::string& name) const;
    static int CommandId(ui::TCommand command);
    // What the list view shows in a row (as it asks for it when it paints).
    std::string ShownText(int viewRow, int column);
    int ShownMarkImage(int viewRow);
    // Makes the list view show the list as it is now (otherwise done within 50 ms).
    void RefreshList();
    // The address a Copy/Fill or Add New IP would use next.
    const std::string& LastAddedAddress() const { return lastAddedAddress_; }

    // ui::TWindowView
    void SetStatus(const std::string& text) override;
    void SetStatusDetail(const std::string& text) override;
    void ShowProgress(bool shown) override;
    void SetProgress(int position) override;
    void ShowRunning(bool running) override;
    void ShowCommandStates(const ui::TCommandStates& states) override;
    TRangeTexts ReadRange() override;
    void WriteRange(const TRangeTexts& range) override;
    bool IsCustomList() override;
    void SetCustomList(bool checked) override;
    void ShowHideDeadHosts(bool on) override;
    void ShowError(const std::string& message) override;
    void RestoreWindow() override;
    void RedrawRows() override;
    void ScanEnded() override;

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Build();
    void BuildMenus();
    void BuildToolBar();
    void BuildControls();
    void BuildList();
    void BuildStatusBar();
    void Arrange();
    SIZE MinimumClientSize() const;
    void ApplyPlacement(int showCommand);
    void StorePlacement();
    void BringToFront();
    void Close();

    void Run(ui::TCommand command);
    void ControlCommand(int id, int code);
    LRESULT Notify(const NMHDR& header);
    void DisplayInfo(NMLVDISPINFOW& info);
    void ListChanged();
    void UpdateActions();
    void UpdateSortMarks();
    void FitColumnsToContents(bool grow);
    std::optional<int> SelectedViewRow() const;
    std::optional<size_t> SelectedRow() const;
    size_t ListIndex(int viewRow) const;
    const THostRow* CachedRow(int viewRow);
    void PlaceProgressBar();

    void ColumnClick(int column);
    void LoadCustomList();
    void SaveCustomList();
    void Export();
    // The file the user chose, with its extension, confirmed when it exists; "" for none.
    std::string ChooseTarget(const char* title, const char* filter, const char* extension);
    void RemoveSelectedItem();
    void AddNewIP();
    void CopyStartIP();
    void FillIPByLocalHost();
    void ShowOptions();
    void ShowGridLines(bool on);
    void OpenTheIP();
    void OpenProductPage(const std::string& page);
    void ShowAbout();
    void SetRangeField(TRIPEdit& field, const std::string& text);

    TDesktop& desktop_;
    std::string settingsPath_;
    TOptionsSetting settings_;
    std::string loadProblem_;
    std::unique_ptr<ui::TScanPresenter> presenter_;
    std::unique_ptr<TWindowEngine> engine_;
    ui::TFileFolders folders_;

    HWND window_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND toolBar_ = nullptr;
    HWND statusBar_ = nullptr;
    HWND progressBar_ = nullptr;
    HWND lvMain_ = nullptr;
    HWND lbFrom_ = nullptr;
    HWND lbTo_ = nullptr;
    HWND bStartScan_ = nullptr;
    HWND bStopScan_ = nullptr;
    HWND cbCustomIPList_ = nullptr;
    HWND bAddNewIP_ = nullptr;
    HWND cbHideDeadHost_ = nullptr;
    std::unique_ptr<TRIPEdit> reStartIP_;
    std::unique_ptr<TRIPEdit> reEndIP_;

    ui::TCommandStates states_;
    std::wstring tipText_;
    std::string statusDetail_;
    bool progressShown_ = false;
    std::atomic<bool> listChangePosted_{false};
    std::optional<std::vector<size_t>> filter_;
    int shownRows_ = 0;
    std::optional<THostRow> cachedRow_;
    int cachedIndex_ = -1;
    std::wstring cellText_;
    std::string localAddress_;
    std::string lastAddedAddress_ = "0.0.0.0";
    bool shownOnce_ = false;
};

}  // namespace hsweep::win32
