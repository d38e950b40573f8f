// What the window's logic needs of a front end's main window: the drawing side of
// TScanPresenter. The Qt window implements it, a Win32 window will, and the tests use a fake.
// Every call comes on the window's (controller) thread.
#pragma once

#include <string>

#include "commands.h"
#include "scan_view.h"

namespace hsweep::ui {

class TWindowView {
  public:
    virtual ~TWindowView() = default;

    // Status bar: panel 0 (the scan's texts) and panel 1 (what the last scan found).
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetStatusDetail(const std::string& text) = 0;
    virtual void ShowProgress(bool shown) = 0;
    virtual void SetProgress(int position) = 0;
    // True: "Stop Scanning" takes the place of "Start Scanning"; the focus moves along when
    // the button that had it goes.
    virtual void ShowRunning(bool running) = 0;
    // Enabled and checked states, and the Start/Stop toggle's caption and image.
    virtual void ShowCommandStates(const TCommandStates& states) = 0;

    virtual TRangeTexts ReadRange() = 0;
    virtual void WriteRange(const TRangeTexts& range) = 0;
    virtual bool IsCustomList() = 0;
    virtual void SetCustomList(bool checked) = 0;
    // Both "hide dead hosts" controls show this state.
    virtual void ShowHideDeadHosts(bool on) = 0;

    virtual void ShowError(const std::string& message) = 0;
    virtual void RestoreWindow() = 0;
    // Row marks or the rows shown changed without the list changing: draw the list again.
    virtual void RedrawRows() = 0;
    // The scan has finished and no repeat follows: the list holds the results.
    virtual void ScanEnded() = 0;
};

}  // namespace hsweep::ui
