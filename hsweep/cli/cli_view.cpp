#include "cli_view.h"

#include <algorithm>
#include <cstdio>

#include "visible_text.h"

namespace hsweep::cli {

TCliView::TCliView(TRangeTexts range, bool customList, bool drawProgress,
                   std::function<int()> progress)
    : range_(std::move(range)),
      customList_(customList),
      drawProgress_(drawProgress),
      progress_(std::move(progress)) {}

void TCliView::SetBarTimer(TControllerTimer* timer) {
    barTimer_ = timer;
    if (barTimer_) barTimer_->SetInterval(100);
}

void TCliView::ShowProgress(bool shown) {
    if (!drawProgress_ || finished_) return;
    if (shown) {
        if (barTimer_) barTimer_->Start();
        DrawBar();
    } else {
        if (barTimer_) barTimer_->Stop();
        ClearBar();
    }
}

void TCliView::DrawBar() {
    constexpr int kWidth = 30;
    const int position = std::clamp(progress_ ? progress_() : 0, 0, 10000);
    const int filled = position * kWidth / 10000;
    std::fprintf(stderr, "\r[%s%s] %3d%% %s\x1b[K", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), position / 100,
                 VisibleText(status_).c_str());
    std::fflush(stderr);
    barDrawn_ = true;
}

void TCliView::ClearBar() {
    if (!barDrawn_) return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    barDrawn_ = false;
}

void TCliView::ShowError(const std::string& message) {
    Finish(message);
}

void TCliView::ShowWarning(const std::string& message) {
    ClearBar();
    std::fprintf(stderr, "hsweep-cli: warning: %s\n", VisibleText(message).c_str());
    std::fflush(stderr);
}

void TCliView::ShowNote(const std::string& text) {
    ClearBar();
    std::fprintf(stderr, "hsweep-cli: %s\n", VisibleText(text).c_str());
    std::fflush(stderr);
}

void TCliView::ScanEnded() {
    Finish({});
}

void TCliView::Finish(const std::string& error) {
    if (finished_) return;
    finished_ = true;
    if (barTimer_) barTimer_->Stop();
    ClearBar();
    if (OnFinished) OnFinished(error);
}

}  // namespace hsweep::cli
