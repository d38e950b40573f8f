#include "scan_presenter.h"

#include "range_checks.h"
#include "window_texts.h"

namespace hsweep::ui {

TScanPresenter::TScanPresenter(TWindowView& view, TOptionsSetting& settings)
    : view_(view), settings_(settings) {}

void TScanPresenter::StartOrStop() {
    if (running_) {
        Stop();
    } else {
        Start();
    }
}

void TScanPresenter::Start() {
    if (running_ || !engine_) return;
    if (!view_.IsCustomList()) {
        // Refused before the engine is asked: the last results stay, nothing else changes.
        if (const std::string problem = RangeProblem(view_.ReadRange()); !problem.empty()) {
            view_.ShowError(problem);
            return;
        }
    }
    engine_->StartScan();
}

void TScanPresenter::Stop() {
    if (running_ && engine_) engine_->StopScan();
}

void TScanPresenter::SetHideDeadHosts(bool on) {
    if (engine_) engine_->SetHideDeadHosts(on);
    // Over a custom list only the view changes.
    view_.RedrawRows();
    UpdateCommands(rowSelected_);
}

void TScanPresenter::CustomListChanged() {
    view_.RedrawRows();
    UpdateCommands(rowSelected_);
}

bool TScanPresenter::Filtering() {
    return settings_.HideDeadHost && view_.IsCustomList();
}

void TScanPresenter::FirstDisplay(const std::string& localAddress) {
    view_.ShowHideDeadHosts(settings_.HideDeadHost);
    view_.WriteRange(InitialRange(settings_, localAddress));
    UpdateCommands(rowSelected_);
}

void TScanPresenter::OptionsAccepted(const TOptionsSetting& before) {
    if (const auto range = RangeAfterOptions(before, settings_)) view_.WriteRange(*range);
}

void TScanPresenter::UpdateCommands(bool rowSelected) {
    rowSelected_ = rowSelected;
    TWindowFacts facts;
    facts.Running = running_;
    facts.CustomList = view_.IsCustomList();
    facts.Rows = engine_ ? engine_->List().Count() : 0;
    facts.Selected = rowSelected;
    facts.ShowGridLines = settings_.ShowGridLines;
    facts.HideDeadHosts = settings_.HideDeadHost;
    view_.ShowCommandStates(CommandStates(facts));
}

void TScanPresenter::ShowFinished() {
    status_ = kScanFinished;
    view_.SetStatus(status_);
    const std::string answered = AnsweredText(engine_ ? engine_->List().CountAlive() : 0);
    view_.SetStatusDetail(note_.empty() ? answered : answered + "; " + note_);
}

// --- TScanView ---

void TScanPresenter::SetStatus(const std::string& text) {
    // A thread of a stopped scan may still report its last step.
    if (SaysScanRuns(text) && !running_) return;
    if (text == kScanFinished) {
        ShowFinished();
        return;
    }
    status_ = text;
    view_.SetStatus(text);
    view_.SetStatusDetail("");
}

void TScanPresenter::ShowProgress(bool shown) {
    progressShown_ = shown;
    view_.ShowProgress(shown);
}

void TScanPresenter::SetProgress(int position) {
    view_.SetProgress(position);
}

void TScanPresenter::ShowRunning(bool running) {
    const bool changed = running != running_;
    if (running && !running_) note_.clear();
    running_ = running;
    view_.ShowRunning(running);
    if (!running) {
        // However the scan ended (a Stop, a start the engine refused in the middle of a
        // scan), nothing may still say it runs.
        if (SaysScanRuns(status_)) ShowFinished();
        if (progressShown_) ShowProgress(false);
    }
    UpdateCommands(rowSelected_);
    // "waiting" turns into "not scanned" once no scan runs.
    if (changed) view_.RedrawRows();
}

TRangeTexts TScanPresenter::ReadRange() {
    return view_.ReadRange();
}

bool TScanPresenter::IsCustomList() {
    return view_.IsCustomList();
}

void TScanPresenter::ShowError(const std::string& message) {
    view_.ShowError(message);
}

void TScanPresenter::ShowWarning(const std::string& message) {
    view_.ShowError(message);
}

void TScanPresenter::ShowNote(const std::string& text) {
    note_ = text;
    view_.SetStatusDetail(text);
}

void TScanPresenter::RestoreWindow() {
    view_.RestoreWindow();
}

void TScanPresenter::SetStartMenuItem(const std::string& /*caption*/, int /*image*/) {}

void TScanPresenter::SetCustomList(bool checked) {
    view_.SetCustomList(checked);
    CustomListChanged();
}

void TScanPresenter::ShowHideDeadHosts(bool on) {
    view_.ShowHideDeadHosts(on);
    UpdateCommands(rowSelected_);
}

void TScanPresenter::ScanEnded() {
    view_.ScanEnded();
    UpdateCommands(rowSelected_);
}

}  // namespace hsweep::ui
