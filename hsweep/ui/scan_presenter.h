// TScanPresenter: the main window's logic between the scan engine and a front end. It is the
// engine's TScanView and drives a TWindowView, and it keeps the rules every front end shares:
//
// - Start and Stop are one toggle. The Start button, the File menu's item, the tool button and
//   Enter all go through StartOrStop/Start/Stop, and every one of them shows the same state.
// - A Start first checks the range (RangeProblem); a refused range changes nothing.
// - The status bar never says a scan runs when none does. After a scan or a Stop, panel 1 says
//   how many hosts answered.
// - Row marks: "waiting" while a request is out, "not scanned" for rows a stop cut short.
// - Hide Dead Hosts over a custom list filters the view; the user's entries stay.
// - The range fields are filled at the first display only (and after Options with OK when the
//   settings changed the stored range), never over what the user typed.
//
// All calls come on the window's (controller) thread.
#pragma once

#include <functional>
#include <string>

#include "commands.h"
#include "host_list.h"
#include "options_setting.h"
#include "result_list.h"
#include "scan_view.h"
#include "window_view.h"

namespace hsweep::ui {

// What the presenter asks of the scan engine (TScanController).
class TScanEngine {
  public:
    virtual ~TScanEngine() = default;
    virtual void StartScan() = 0;
    virtual void StopScan() = 0;
    virtual void SetHideDeadHosts(bool on) = 0;
    virtual THostList& List() = 0;
};

// TScanEngine over any class with the controller's operations.
template <class TController>
class TEngineOf : public TScanEngine {
  public:
    explicit TEngineOf(TController& controller) : controller_(controller) {}
    void StartScan() override { controller_.StartScan(); }
    void StopScan() override { controller_.StopScan(); }
    void SetHideDeadHosts(bool on) override { controller_.SetHideDeadHosts(on); }
    THostList& List() override { return controller_.List(); }

  private:
    TController& controller_;
};

class TScanPresenter : public TScanView {
  public:
    // The view and the settings must outlive the presenter.
    TScanPresenter(TWindowView& view, TOptionsSetting& settings);
    // The engine is made after the presenter (it takes the presenter as its view).
    void Attach(TScanEngine& engine) { engine_ = &engine; }

    // --- the user's commands ---
    // The File menu's item, the tool button: Stop while a scan runs, else Start.
    void StartOrStop();
    // The Start button and Enter: checks the range, then starts. Nothing while a scan runs.
    void Start();
    void Stop();
    void SetHideDeadHosts(bool on);
    // "Customize IP List" was checked or unchecked.
    void CustomListChanged();
    // The window appears for the first time; localAddress may be empty.
    void FirstDisplay(const std::string& localAddress);
    // The options dialog closed with OK; before: the settings as they were when it opened.
    void OptionsAccepted(const TOptionsSetting& before);
    // The list, the selection or a check changed: the commands' states are shown again.
    void UpdateCommands(bool rowSelected);

    // --- what the list shows ---
    bool Running() const { return running_; }
    TRowMark Mark(const THostRow& row) const { return MarkOf(row, running_); }
    // Hide Dead Hosts over a custom list: the view shows ShownRows, not every row.
    bool Filtering();
    const std::string& Status() const { return status_; }

    // --- TScanView, called by the engine ---
    void SetStatus(const std::string& text) override;
    void ShowProgress(bool shown) override;
    void SetProgress(int position) override;
    void ShowRunning(bool running) override;
    TRangeTexts ReadRange() override;
    bool IsCustomList() override;
    void ShowError(const std::string& message) override;
    // A message box, as an error; the scan goes on.
    void ShowWarning(const std::string& message) override;
    // Panel 1 shows it at once and, after the answered count, once the scan has finished.
    void ShowNote(const std::string& text) override;
    void RestoreWindow() override;
    // The engine's caption for the menu item is not used: the toggle follows ShowRunning.
    void SetStartMenuItem(const std::string& caption, int image) override;
    void SetCustomList(bool checked) override;
    void ShowHideDeadHosts(bool on) override;
    void ScanEnded() override;
    // Hide Dead Hosts over a custom list filters the view (Filtering, ShownRows).
    bool HidesDeadRowsOfLists() override { return true; }

  private:
    void ShowFinished();

    TWindowView& view_;
    TOptionsSetting& settings_;
    TScanEngine* engine_ = nullptr;
    bool running_ = false;
    bool progressShown_ = false;
    bool rowSelected_ = false;
    std::string status_;
    std::string note_;  // of the running or last scan
};

}  // namespace hsweep::ui
