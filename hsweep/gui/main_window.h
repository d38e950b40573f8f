// TfrmMain: the scanner's window. It holds the range fields, the scan buttons, the result list
// lvMain over the controller's THostList, the menus, the tool bar and the status bar, and it is
// the controller's TScanView. The scan logic lives in TScanController; this class turns the
// user's commands into its operations and shows what it reports.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>

#include "mailbox_pump.h"
#include "net_probes.h"
#include "options_setting.h"
#include "scan_controller.h"
#include "scan_view.h"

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

class TfrmMain : public QMainWindow, public TScanView {
    Q_OBJECT
  public:
    // probes: the network the scans use; the real one when null.
    explicit TfrmMain(std::unique_ptr<TNetProbes> probes = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TScanController& Controller() { return *controller_; }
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
    // TScanView
    void SetStatus(const std::string& text) override;
    void ShowProgress(bool shown) override;
    void SetProgress(int position) override;
    void ShowRunning(bool running) override;
    TRangeTexts ReadRange() override;
    bool IsCustomList() override;
    void ShowError(const std::string& message) override;
    void RestoreWindow() override;
    void SetStartMenuItem(const std::string& caption, int image) override;
    void SetCustomList(bool checked) override;
    void ShowHideDeadHosts(bool on) override;
    void ScanEnded() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Watches the program's dialogs: when one of this window's closes, the window is active
    // again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildControls();
    void BuildStatusBar();
    void ApplyPlacement();
    void StorePlacement();

    // Activation, at the first display and on every return from a form of the program: the
    // range fields go back to the stored range (or the local network), then the auto refresh
    // is applied.
    void Activate();

    void UpdateActions();
    void UpdateSortMarks();
    // Widens the shown columns to what their texts need; hidden columns stay hidden.
    void FitColumnsToContents();
    std::optional<int> SelectedRow() const;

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
    std::unique_ptr<TScanController> controller_;
    std::unique_ptr<TMailboxPump> controllerPump_;  // runs the controller's hand-overs
    THostListModel* model_ = nullptr;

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

    QAction* miStartScan_ = nullptr;
    QAction* tbStartScan_ = nullptr;
    QAction* miLoadCustomList_ = nullptr;
    QAction* miSaveCustomList_ = nullptr;
    QAction* miExport_ = nullptr;
    QAction* miExit_ = nullptr;
    QAction* aRemoveItem_ = nullptr;
    QAction* miRemoveAllItems_ = nullptr;
    QAction* aAddNewIP_ = nullptr;
    QAction* miCopyStartIP_ = nullptr;
    QAction* miFillIP_ = nullptr;
    QAction* miOptions_ = nullptr;
    QAction* miShowGridLines_ = nullptr;
    QAction* aOpenIP_ = nullptr;
    QAction* miHidedeadhosts_ = nullptr;
    QAction* miAutoSize_ = nullptr;
    QAction* miOnlineHelp_ = nullptr;
    QAction* miHomepage_ = nullptr;
    QAction* miAbout_ = nullptr;

    QString shownLocalAddress_;
    QString lastAddedAddress_ = "0.0.0.0";
    bool shownOnce_ = false;
};

}  // namespace hsweep::gui
