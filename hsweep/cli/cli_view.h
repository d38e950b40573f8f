// hsweep-cli's side of the scan: the TScanView that the controller talks to, the progress bar
// on standard error, and what happens when the scan ends.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "scan_view.h"

namespace hsweep::cli {

class TCliView : public QObject, public TScanView {
    Q_OBJECT
  public:
    // progress() gives the position 0..10000 while the bar is drawn.
    TCliView(TRangeTexts range, bool customList, bool drawProgress, std::function<int()> progress);

    // Called once: with no error when the scan has ended, with the message after an error.
    std::function<void(const std::string& error)> OnFinished;

    void SetStatus(const std::string& text) override { status_ = text; }
    void ShowProgress(bool shown) override;
    void SetProgress(int) override {}
    void ShowRunning(bool) override {}
    TRangeTexts ReadRange() override { return range_; }
    bool IsCustomList() override { return customList_; }
    void ShowError(const std::string& message) override;
    void ScanEnded() override;

  private:
    void DrawBar();
    void ClearBar();
    void Finish(const std::string& error);

    TRangeTexts range_;
    bool customList_;
    bool drawProgress_;
    std::function<int()> progress_;
    std::string status_;
    QTimer barTimer_;
    bool barDrawn_ = false;
    bool finished_ = false;
};

}  // namespace hsweep::cli
