// hsweep-cli's side of the scan: the TScanView that the controller talks to, the progress bar
// on standard error, and what happens when the scan ends.
#pragma once

#include <functional>
#include <string>

#include "controller_timer.h"
#include "scan_view.h"

namespace hsweep::cli {

class TCliView : public TScanView {
  public:
    // progress() gives the position 0..10000 while the bar is drawn.
    TCliView(TRangeTexts range, bool customList, bool drawProgress, std::function<int()> progress);

    // The timer that redraws the bar while it is shown, on the controller thread; nullptr
    // (no redraws) before it is set and once it goes.
    void SetBarTimer(TControllerTimer* timer);

    // Called once: with no error when the scan has ended, with the message after an error.
    std::function<void(const std::string& error)> OnFinished;

    void SetStatus(const std::string& text) override { status_ = text; }
    void ShowProgress(bool shown) override;
    void SetProgress(int) override {}
    void ShowRunning(bool) override {}
    TRangeTexts ReadRange() override { return range_; }
    bool IsCustomList() override { return customList_; }
    void ShowError(const std::string& message) override;
    // Both are printed on standard error at once; the scan goes on.
    void ShowWarning(const std::string& message) override;
    void ShowNote(const std::string& text) override;
    void ScanEnded() override;

    void DrawBar();

  private:
    void ClearBar();
    void Finish(const std::string& error);

    TRangeTexts range_;
    bool customList_;
    bool drawProgress_;
    std::function<int()> progress_;
    std::string status_;
    TControllerTimer* barTimer_ = nullptr;
    bool barDrawn_ = false;
    bool finished_ = false;
};

}  // namespace hsweep::cli
