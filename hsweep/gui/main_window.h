// TfrmMain: the scanner's window. It holds the range fields, the scan buttons, the result list
// lvMain over the controller's THostList, the menus, the tool bar and the status bar. It draws
// the window's logic (ui::TScanPresenter, ui::TWindowView): the captions, states, checks and
// texts come from there; the scan itself runs in TScanController.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "commands.h"
#include "file_folders.h"
#include "mailbox_pump.h"
#include "net_probes.h"
#include "options_setting.h"
#include "scan_controller.h"
#include "scan_presenter.h"
#include "window_view.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace hsweep::gui {

class TRIPEdit;
class THostListModel;
class TSingleInstance;

class TfrmMain : public QMainWindow, public ui::TWindowView {
    Q_OBJECT
  public:
    // probes: the network the scans use; the real one when null.
    explicit TfrmMain(std::unique_ptr<TNetProbes> probes = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TScanController& Controller() { return *controller_; }
    ui::TScanPresenter& Presenter() { return *presenter_; }
    THostListModel& Model() { return *model_; }
    TOptionsSetting& Settings() { return settings_; }
    const std::string& SettingsPath() const { return settingsPath_; }
    // This computer's address as last detected (at display, then at every start).
    QString LocalAddress() const;

    // A later start of the program asked for this window: show it, restore it, bring it front.
    void BringToFront();
    // The window stands for the program's single instance: it comes to the front when a later
    // start asks, and gives the claim up as it closes, so that a start right after the close
    // opens a window while this one's scan threads are still winding down.
    void ServeInstance(TSingleInstance& instance);

  signals:
    // The window has closed and its settings are saved.
    void Closed();

  public:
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

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildControls();
    void BuildStatusBar();
    void ApplyPlacement();
    void StorePlacement();
    QAction* Command(ui::TCommand id) const { return commands_[static_cast<size_t>(id)]; }
    void Run(ui::TCommand id, bool checked);

    void UpdateActions();
    void UpdateSortMarks();
    // Widens the shown columns to what every row's texts need; closed columns stay closed.
    // grow: only ever widen (after a scan); else fit exactly (Auto Size Columns).
    void FitColumnsToContents(bool grow);
    // The list's index of the selected row.
    std::optional<size_t> SelectedRow() const;

    void ColumnClick(int column);
    void LoadCustomList();
    void SaveCustomList();
    void Export();
    void RemoveSelectedItem();
    void AddNewIP();
    void CopyStartIP();
    void FillIPByLocalHost();
    void ShowOptions();
    void ShowGridLines(bool on);
    void OpenTheIP();
    void ShowAbout();

    std::string settingsPath_;
    TOptionsSetting settings_;
    std::unique_ptr<TNetProbes> probes_;
    std::unique_ptr<ui::TScanPresenter> presenter_;
    std::unique_ptr<TScanController> controller_;
    std::unique_ptr<TMailboxPump> controllerPump_;  // runs the controller's hand-overs
    std::unique_ptr<ui::TScanEngine> engine_;
    THostListModel* model_ = nullptr;
    ui::TFileFolders folders_;

    TRIPEdit* reStartIP_ = nullptr;
    TRIPEdit* reEndIP_ = nullptr;
    QPushButton* bStartScan_ = nullptr;
    QPushButton* bStopScan_ = nullptr;
    QCheckBox* cbCustomIPList_ = nullptr;
    QPushButton* bAddNewIP_ = nullptr;
    QCheckBox* cbHideDeadHost_ = nullptr;
    QTableView* lvMain_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* statusSecond_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QTimer progressPoll_;

    std::array<QAction*, ui::kCommandCount> commands_{};

    QString shownLocalAddress_;
    QString lastAddedAddress_ = "0.0.0.0";
    bool shownOnce_ = false;
};

}  // namespace hsweep::gui
