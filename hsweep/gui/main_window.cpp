#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "about_dialog.h"
#include "add_new_ip.h"
#include "add_new_ip_dialog.h"
#include "app_images.h"
#include "custom_list_file.h"
#include "host_list_model.h"
#include "ini_file.h"
#include "ip_edit.h"
#include "ip_helpers.h"
#include "options_dialog.h"
#include "single_instance.h"
#include "text_export.h"
#include "user_prompts.h"
#include "web_links.h"

namespace hsweep::gui {
namespace {

constexpr QSize kDesignSize(648, 436);
constexpr int kColumnWidths[kColumnCount] = {110, 0, 100, 0, 120, 100};
// The widest texts of the address and MAC columns, which start wide enough for them.
constexpr const char* kWidestAddress = "255.255.255.255";
constexpr const char* kWidestMac = "00:00:00:00:00:00";
// Without a network adapter the range starts on this machine's loopback network.
constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr int kProgressPollMs = 100;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QAction* MakeAction(QObject* parent, const char* name, const QString& text,
                    const QString& hint = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    if (!hint.isEmpty()) action->setToolTip(hint);
    return action;
}

// Writes a stored range text into a field; a text that is not an address leaves it alone.
void SetRangeField(TRIPEdit* field, const std::string& text) {
    try {
        field->SetIPString(Q(text));
    } catch (const EConvertError& error) {
        qWarning("hsweep: stored range address \"%s\" is not usable: %s", text.c_str(),
                 error.what());
    }
}

}  // namespace

TfrmMain::TfrmMain(std::unique_ptr<TNetProbes> probes, QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Hostsweep");
    setWindowIcon(ProgramIcon());
    QString loadError;
    try {
        settingsPath_ = LocateOptionsFile();
        std::vector<std::string> warnings;
        settings_ = LoadSettings(settingsPath_, &warnings);
        // Values brought within their bounds: the user learns which once the window is up.
        for (const auto& warning : warnings)
            loadError += (loadError.isEmpty() ? "" : "\n") + Q(warning);
    } catch (const EFileError& error) {
        // The defaults serve this session; the user learns why once the window is up.
        loadError = Q(error.what());
    }
    probes_ = probes ? std::move(probes) : MakeDefaultNetProbes();
    controller_ = std::make_unique<TScanController>(*this, settings_, *probes_);
    controllerPump_ = std::make_unique<TMailboxPump>(controller_->Mailbox());
    model_ = new THostListModel(controller_->List(), this);

    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildControls();
    BuildStatusBar();

    miShowGridLines_->setChecked(settings_.ShowGridLines);
    lvMain_->setShowGrid(settings_.ShowGridLines);
    // Small enough for any screen, large enough that no control covers another.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(130, 32)));
    ApplyPlacement();
    UpdateActions();

    connect(&progressPoll_, &QTimer::timeout, this,
            [this] { progressBar1_->setValue(std::clamp(controller_->Progress(), 0, 10000)); });
    progressPoll_.setInterval(kProgressPollMs);
    qApp->installEventFilter(this);
    if (!loadError.isEmpty()) ShowError(loadError.toStdString());
}

TfrmMain::~TfrmMain() {
    // The scan threads end before the list and the model that shows it go.
    model_->Detach();
    controllerPump_.reset();
    controller_.reset();
}

void TfrmMain::BuildActions() {
    miStartScan_ = MakeAction(this, "miStartScan", "&Start Scanning");
    miStartScan_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    miStartScan_->setIcon(ScanCommandIcon(5));
    connect(miStartScan_, &QAction::triggered, this, [this] { controller_->ToggleScan(); });
    tbStartScan_ = MakeAction(this, "tbStartScan", "Start Scanning", "Start Scanning");
    tbStartScan_->setIcon(ScanCommandIcon(5));
    connect(tbStartScan_, &QAction::triggered, this, [this] { controller_->StartScan(); });

    QStyle* look = style();
    miLoadCustomList_ =
        MakeAction(this, "miLoadCustomList", "&Load Custom List...", "Open custom ip list");
    miLoadCustomList_->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    connect(miLoadCustomList_, &QAction::triggered, this, &TfrmMain::LoadCustomList);
    miSaveCustomList_ = MakeAction(this, "miSaveCustomList", "Save &Custom List...");
    miSaveCustomList_->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    connect(miSaveCustomList_, &QAction::triggered, this, &TfrmMain::SaveCustomList);
    miExport_ = MakeAction(this, "miExport", "&Export...");
    connect(miExport_, &QAction::triggered, this, &TfrmMain::Export);
    miExit_ = MakeAction(this, "miExit", "E&xit", "Exit the program");
    miExit_->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
    connect(miExit_, &QAction::triggered, this, &QWidget::close);

    aRemoveItem_ =
        MakeAction(this, "aRemoveItem", "&Remove Selected Item", "Remve the select item");
    aRemoveItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    aRemoveItem_->setIcon(look->standardIcon(QStyle::SP_DialogDiscardButton));
    connect(aRemoveItem_, &QAction::triggered, this, &TfrmMain::RemoveSelectedItem);
    miRemoveAllItems_ =
        MakeAction(this, "miRemoveAllItems", "R&emove All Items", "Remove all items");
    miRemoveAllItems_->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    connect(miRemoveAllItems_, &QAction::triggered, this, [this] { controller_->List().Clear(); });
    aAddNewIP_ = MakeAction(this, "aAddNewIP", "&Add New IP");
    connect(aAddNewIP_, &QAction::triggered, this, &TfrmMain::AddNewIP);
    miCopyStartIP_ = MakeAction(this, "miCopyStartIP", "&Copy Start IP", "Copy Start IP to End IP");
    miCopyStartIP_->setIcon(look->standardIcon(QStyle::SP_ArrowRight));
    connect(miCopyStartIP_, &QAction::triggered, this, &TfrmMain::CopyStartIP);
    miFillIP_ = MakeAction(this, "miFillIP", "&Fill IP by local host");
    connect(miFillIP_, &QAction::triggered, this, &TfrmMain::FillIPByLocalHost);
    miOptions_ = MakeAction(this, "miOptions", "&Options...", "Options (Ctrl + O)");
    miOptions_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    miOptions_->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(miOptions_, &QAction::triggered, this, &TfrmMain::ShowOptions);

    miShowGridLines_ = MakeAction(this, "miShowGridLines", "Show &Grid Lines");
    miShowGridLines_->setCheckable(true);
    connect(miShowGridLines_, &QAction::triggered, this, &TfrmMain::ShowGridLines);
    aOpenIP_ = MakeAction(this, "aOpenIP", "&Open the IP...", "Open the IP");
    aOpenIP_->setIcon(look->standardIcon(QStyle::SP_DirLinkIcon));
    connect(aOpenIP_, &QAction::triggered, this, &TfrmMain::OpenTheIP);
    miHidedeadhosts_ = MakeAction(this, "miHidedeadhosts", "&Hide dead hosts");
    miHidedeadhosts_->setCheckable(true);
    connect(miHidedeadhosts_, &QAction::triggered, this,
            [this](bool on) { controller_->SetHideDeadHosts(on); });
    miAutoSize_ = MakeAction(this, "miAutoSize", "&Auto Size Columns");
    connect(miAutoSize_, &QAction::triggered, this, [this] { lvMain_->resizeColumnsToContents(); });

    miOnlineHelp_ = MakeAction(this, "miOnlineHelp", "Online &Help", "Online help");
    miOnlineHelp_->setIcon(look->standardIcon(QStyle::SP_DialogHelpButton));
    connect(miOnlineHelp_, &QAction::triggered, this,
            [this] { OpenProductPage(this, OnlineHelpAddress()); });
    miHomepage_ = MakeAction(this, "miHomepage", "Home&page", "Hostsweep Website");
    miHomepage_->setIcon(look->standardIcon(QStyle::SP_DirHomeIcon));
    connect(miHomepage_, &QAction::triggered, this,
            [this] { OpenProductPage(this, HomePageAddress()); });
    miAbout_ = MakeAction(this, "miAbout", "&About...");
    connect(miAbout_, &QAction::triggered, this, &TfrmMain::ShowAbout);
}

void TfrmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    file->addAction(miStartScan_);
    file->addSeparator();
    file->addAction(miLoadCustomList_);
    file->addAction(miSaveCustomList_);
    file->addAction(miExport_);
    file->addSeparator();
    file->addAction(miExit_);

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    edit->addAction(aRemoveItem_);
    edit->addAction(miRemoveAllItems_);
    edit->addAction(aAddNewIP_);
    edit->addSeparator();
    edit->addAction(miCopyStartIP_);
    edit->addAction(miFillIP_);
    edit->addSeparator();
    edit->addAction(miOptions_);

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("mnuView");
    view->addAction(miShowGridLines_);
    view->addAction(aOpenIP_);
    view->addAction(miHidedeadhosts_);
    view->addAction(miAutoSize_);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addAction(miOnlineHelp_);
    help->addAction(miHomepage_);
    help->addSeparator();
    help->addAction(miAbout_);
}

void TfrmMain::BuildToolBar() {
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    bar->addAction(tbStartScan_);
    bar->addSeparator();
    bar->addAction(miLoadCustomList_);
    bar->addSeparator();
    bar->addAction(aRemoveItem_);
    bar->addAction(miRemoveAllItems_);
    bar->addSeparator();
    bar->addAction(miCopyStartIP_);
    bar->addAction(aOpenIP_);
    bar->addSeparator();
    bar->addAction(miOptions_);
    bar->addSeparator();
    bar->addAction(miOnlineHelp_);
    bar->addAction(miHomepage_);
    bar->addSeparator();
    bar->addAction(miExit_);
}

void TfrmMain::BuildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 9);
    layout->setSpacing(6);

    auto* rangeRow = new QHBoxLayout;
    reStartIP_ = new TRIPEdit(central);
    reStartIP_->setObjectName("reStartIP");
    reStartIP_->setFixedSize(reStartIP_->sizeHint());
    reEndIP_ = new TRIPEdit(central);
    reEndIP_->setObjectName("reEndIP");
    reEndIP_->setFixedSize(reEndIP_->sizeHint());
    bStartScan_ = new QPushButton(kStartCaption, central);
    bStartScan_->setObjectName("bStartScan");
    bStopScan_ = new QPushButton(kStopCaption, central);
    bStopScan_->setObjectName("bStopScan");
    bStopScan_->setVisible(false);
    connect(bStartScan_, &QPushButton::clicked, this, [this] { controller_->StartScan(); });
    connect(bStopScan_, &QPushButton::clicked, this, [this] { controller_->StopScan(); });
    rangeRow->addWidget(new QLabel("IP Range From", central));
    rangeRow->addWidget(reStartIP_);
    rangeRow->addSpacing(4);
    rangeRow->addWidget(new QLabel("To", central));
    rangeRow->addWidget(reEndIP_);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(bStartScan_);
    rangeRow->addWidget(bStopScan_);
    rangeRow->addStretch();

    auto* listRow = new QHBoxLayout;
    cbCustomIPList_ = new QCheckBox("Customize IP List", central);
    cbCustomIPList_->setObjectName("cbCustomIPList");
    connect(cbCustomIPList_, &QCheckBox::toggled, this, [this](bool checked) {
        reStartIP_->SetWholeEnabled(!checked);
        reEndIP_->SetWholeEnabled(!checked);
        UpdateActions();
    });
    bAddNewIP_ = new QPushButton("&Add New IP", central);
    bAddNewIP_->setObjectName("bAddNewIP");
    connect(bAddNewIP_, &QPushButton::clicked, aAddNewIP_, &QAction::trigger);
    cbHideDeadHost_ = new QCheckBox("Hide Dead Hosts", central);
    cbHideDeadHost_->setObjectName("cbHideDeadHost");
    connect(cbHideDeadHost_, &QCheckBox::clicked, this,
            [this](bool on) { controller_->SetHideDeadHosts(on); });
    listRow->addWidget(cbCustomIPList_);
    listRow->addSpacing(12);
    listRow->addWidget(bAddNewIP_);
    listRow->addSpacing(12);
    listRow->addWidget(cbHideDeadHost_);
    listRow->addStretch();

    lvMain_ = new QTableView(central);
    lvMain_->setObjectName("lvMain");
    lvMain_->setModel(model_);
    lvMain_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMain_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMain_->setWordWrap(false);
    lvMain_->setIconSize(QSize(12, 12));
    lvMain_->verticalHeader()->hide();
    // Rows of one height: the view never measures rows, however many there are.
    lvMain_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lvMain_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* header = lvMain_->horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    for (int column = 0; column < kColumnCount; ++column) {
        header->resizeSection(column, kColumnWidths[column]);
    }
    // Room for the alive mark, the cell's margins and the widest text.
    const int decorated = lvMain_->iconSize().width() +
                          4 * lvMain_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QFontMetrics metrics = lvMain_->fontMetrics();
    header->resizeSection(
        0, std::max(kColumnWidths[0], metrics.horizontalAdvance(kWidestAddress) + decorated + 8));
    header->resizeSection(
        kMacAddressCell + 1,
        std::max(kColumnWidths[kMacAddressCell + 1], metrics.horizontalAdvance(kWidestMac) + 12));
    connect(header, &QHeaderView::sectionClicked, this, &TfrmMain::ColumnClick);
    connect(lvMain_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::UpdateActions);
    connect(model_, &THostListModel::Refreshed, this, [this] {
        UpdateSortMarks();
        UpdateActions();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &TfrmMain::UpdateActions);

    layout->addLayout(rangeRow);
    layout->addLayout(listRow);
    layout->addSpacing(10 - layout->spacing());
    layout->addWidget(lvMain_, 1);
    setCentralWidget(central);
}

void TfrmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    statusText_ = new QLabel(bar);
    statusText_->setObjectName("StatusBar1Panel0");
    statusText_->setFixedWidth(200);
    statusSecond_ = new QLabel(bar);
    statusSecond_->setObjectName("StatusBar1Panel1");
    statusSecond_->setMinimumWidth(50);
    progressBar1_ = new QProgressBar(bar);
    progressBar1_->setObjectName("ProgressBar1");
    progressBar1_->setRange(0, 10000);
    progressBar1_->setTextVisible(false);
    progressBar1_->setMaximumHeight(bar->sizeHint().height() - 2);
    progressBar1_->setVisible(false);
    bar->addWidget(statusText_);
    bar->addWidget(statusSecond_, 1);
    bar->addWidget(progressBar1_, 1);
}

void TfrmMain::ApplyPlacement() {
    if (settings_.StartMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const TWindowPlacement& stored = settings_.Window;
    const QSize size =
        stored.Width > 0 && stored.Height > 0 ? QSize(stored.Width, stored.Height) : kDesignSize;
    resize(size.expandedTo(minimumSize()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint place((area.width() - width()) / 2 + area.x(),
                 (area.height() - height()) / 2 + area.y());
    if (stored.Left != -1 && stored.Top != -1) {
        const QPoint wanted(stored.Left, stored.Top);
        // A position on a screen that is gone would leave the window out of reach.
        if (QGuiApplication::screenAt(wanted + QPoint(20, 10))) place = wanted;
    }
    move(place);
}

void TfrmMain::StorePlacement() {
    TWindowPlacement& stored = settings_.Window;
    stored.State = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    // Left and Top place the frame, Width and Height size the inside, as move and resize take
    // them back. A maximized window keeps its normal place for when it is restored.
    if (isMinimized() || isMaximized()) {
        const QRect normal = normalGeometry();
        if (!normal.isValid()) return;
        stored.Left = normal.x();
        stored.Top = normal.y();
        stored.Width = normal.width();
        stored.Height = normal.height();
        return;
    }
    stored.Left = x();
    stored.Top = y();
    stored.Width = width();
    stored.Height = height();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    shownLocalAddress_ = Q(controller_->DetectLocalAddress());
    ShowHideDeadHosts(settings_.HideDeadHost);
    Activate();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    progressBar1_->setMaximumHeight(std::max(statusBar()->height() - 2, 4));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Only a return from one of the program's own forms counts (options, Add New IP,
        // About), not one from another program, a message box or a file chooser.
        if (widget->isWindow() && widget->isModal() && widget->objectName().startsWith("frm") &&
            widget->parentWidget() && widget->parentWidget()->window() == this && isVisible() &&
            shownOnce_) {
            Activate();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Activate() {
    if (settings_.FirstIP != "0.0.0.0" || settings_.EndIP != "0.0.0.0") {
        SetRangeField(reStartIP_, settings_.FirstIP);
        SetRangeField(reEndIP_, settings_.EndIP);
    } else {
        const QString local = LocalAddress().isEmpty() ? QString(kLoopbackAddress) : LocalAddress();
        SetRangeField(reStartIP_, local.toStdString());
        SetRangeField(reEndIP_, local.toStdString());
        reStartIP_->SetIPSec(4, 1);
        reEndIP_->SetIPSec(4, 255);
    }
    controller_->ApplyAutoRefresh();
}

QString TfrmMain::LocalAddress() const {
    const std::string& detected = controller_->LocalAddress();
    return detected.empty() ? shownLocalAddress_ : Q(detected);
}

void TfrmMain::BringToFront() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void TfrmMain::ServeInstance(TSingleInstance& instance) {
    connect(&instance, &TSingleInstance::ActivationRequested, this, &TfrmMain::BringToFront);
    connect(this, &TfrmMain::Closed, &instance, &TSingleInstance::Release);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    const int rows = static_cast<int>(controller_->List().Count());
    const int loaded = controller_->LoadedListCount();
    if (cbCustomIPList_->isChecked() && rows > 0 && (loaded == 0 || loaded != rows) &&
        AskYesNo(this, "Do you want to save the custom ip list?")) {
        SaveCustomList();
    }
    settings_.FirstIP = reStartIP_->IPString().toStdString();
    settings_.EndIP = reEndIP_->IPString().toStdString();
    StorePlacement();
    try {
        SaveSettings(settings_, settingsPath_);
    } catch (const EFileError& error) {
        hsweep::gui::ShowError(this, Q(error.what()));
    }
    event->accept();
    // No new address is claimed from now on; the threads end as the window is destroyed.
    if (controller_->RunningShown()) controller_->StopScan();
    emit Closed();
}

// --- TScanView ---

void TfrmMain::SetStatus(const std::string& text) {
    statusText_->setText(Q(text));
}

void TfrmMain::ShowProgress(bool shown) {
    progressBar1_->setVisible(shown);
    statusSecond_->setVisible(!shown);
    if (shown) {
        progressPoll_.start();
    } else {
        progressPoll_.stop();
    }
}

void TfrmMain::SetProgress(int position) {
    progressBar1_->setValue(std::clamp(position, 0, 10000));
}

void TfrmMain::ShowRunning(bool running) {
    bStartScan_->setVisible(!running);
    bStopScan_->setVisible(running);
}

TRangeTexts TfrmMain::ReadRange() {
    return {reStartIP_->IPString().toStdString(), reEndIP_->IPString().toStdString()};
}

bool TfrmMain::IsCustomList() {
    return cbCustomIPList_->isChecked();
}

void TfrmMain::ShowError(const std::string& message) {
    // Shown once the controller's operation has returned, so no scan step runs inside the
    // message box's event loop.
    QTimer::singleShot(0, this, [this, text = Q(message)] { hsweep::gui::ShowError(this, text); });
}

void TfrmMain::RestoreWindow() {
    if (isMinimized()) showNormal();
}

void TfrmMain::SetStartMenuItem(const std::string& caption, int image) {
    miStartScan_->setText(Q(caption));
    miStartScan_->setIcon(ScanCommandIcon(image));
}

void TfrmMain::SetCustomList(bool checked) {
    cbCustomIPList_->setChecked(checked);
}

void TfrmMain::ShowHideDeadHosts(bool on) {
    const QSignalBlocker boxBlocker(cbHideDeadHost_);
    const QSignalBlocker itemBlocker(miHidedeadhosts_);
    cbHideDeadHost_->setChecked(on);
    miHidedeadhosts_->setChecked(on);
}

void TfrmMain::ScanEnded() {
    model_->Refresh();
    FitColumnsToContents();
    UpdateActions();
}

void TfrmMain::FitColumnsToContents() {
    QHeaderView* header = lvMain_->horizontalHeader();
    // The view measures the rows it shows, not all of a long list.
    const QAbstractItemView* view = lvMain_;
    for (int column = 0; column < kColumnCount; ++column) {
        const int width = header->sectionSize(column);
        if (width == 0) continue;  // opened only by Auto Size
        const int wanted =
            std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        header->resizeSection(column, std::max(width, wanted));
    }
}

// --- list commands ---

std::optional<int> TfrmMain::SelectedRow() const {
    const QModelIndexList rows = lvMain_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.constFirst().row();
}

void TfrmMain::UpdateActions() {
    const bool custom = cbCustomIPList_->isChecked();
    aAddNewIP_->setEnabled(custom);
    bAddNewIP_->setEnabled(custom);
    miSaveCustomList_->setEnabled(custom && controller_->List().Count() > 0);
    const bool selected = SelectedRow().has_value();
    aRemoveItem_->setEnabled(selected);
    aOpenIP_->setEnabled(selected);
}

void TfrmMain::UpdateSortMarks() {
    const TSortState state = controller_->List().SortState();
    QHeaderView* header = lvMain_->horizontalHeader();
    const bool marked = state.Column >= 0 && state.Column < kColumnCount &&
                        state.Directions[state.Column] != TSortDirection::None;
    if (!marked) {
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    header->setSortIndicator(state.Column,
                             state.Directions[state.Column] == TSortDirection::Ascending
                                 ? Qt::AscendingOrder
                                 : Qt::DescendingOrder);
}

void TfrmMain::ColumnClick(int column) {
    controller_->List().ColumnClick(column);
    model_->Refresh();
}

void TfrmMain::LoadCustomList() {
    const QString path = ChooseOpenFile(this, "Open", {"IP List files(*.lst)", " Any file(*.*)"});
    if (path.isEmpty()) return;
    try {
        controller_->LoadCustomList(path.toStdString());
    } catch (const EFileError& error) {
        hsweep::gui::ShowError(this, Q(error.what()));
    }
    UpdateActions();
}

void TfrmMain::SaveCustomList() {
    const QString chosen = ChooseSaveFile(this, "Save Custom IP List", {"IP List files (*.lst)"});
    if (chosen.isEmpty()) return;
    const QString path = ConfirmedTarget(this, chosen, ".lst");
    if (path.isEmpty()) return;
    try {
        hsweep::SaveCustomList(controller_->List(), path.toStdString());
    } catch (const EFileError& error) {
        hsweep::gui::ShowError(this, Q(error.what()));
    }
}

void TfrmMain::Export() {
    const QString chosen = ChooseSaveFile(this, "Save as Text", {"Text files (*.txt)"});
    if (chosen.isEmpty()) return;
    const QString path = ConfirmedTarget(this, chosen, ".txt");
    if (path.isEmpty()) return;
    const TRangeTexts range = ReadRange();
    try {
        ExportToFile(controller_->List(), range.Start, range.End, path.toStdString());
    } catch (const EFileError& error) {
        hsweep::gui::ShowError(this, Q(error.what()));
    }
}

void TfrmMain::RemoveSelectedItem() {
    const std::optional<int> row = SelectedRow();
    if (!row) return;
    const std::optional<size_t> next =
        controller_->List().RemoveSelected(static_cast<size_t>(*row));
    model_->Refresh();
    if (next) {
        lvMain_->selectRow(static_cast<int>(*next));
    } else {
        lvMain_->clearSelection();
    }
    UpdateActions();
}

void TfrmMain::AddNewIP() {
    if (!aAddNewIP_->isEnabled()) return;
    const std::string preset =
        NewAddressPreset(lastAddedAddress_.toStdString(), reStartIP_->IPString().toStdString());
    TfrmAddNewIP dialog(controller_->List(), Q(preset), this);
    if (dialog.exec() != QDialog::Accepted) return;
    std::string lastAdded = lastAddedAddress_.toStdString();
    AddNewAddress(controller_->List(), dialog.Address().toStdString(), lastAdded);
    lastAddedAddress_ = Q(lastAdded);
    UpdateActions();
}

void TfrmMain::CopyStartIP() {
    for (int k = 1; k <= 4; ++k) reEndIP_->Field(k)->setText(reStartIP_->Field(k)->text());
}

void TfrmMain::FillIPByLocalHost() {
    const QString local = LocalAddress();
    if (local.isEmpty()) return;
    SetRangeField(reStartIP_, local.toStdString());
    SetRangeField(reEndIP_, local.toStdString());
}

void TfrmMain::ShowOptions() {
    TfrmOptions dialog(settings_, settingsPath_, this);
    if (dialog.exec() == QDialog::Accepted) controller_->ApplyAutoRefresh();
}

void TfrmMain::ShowGridLines(bool on) {
    miShowGridLines_->setChecked(on);
    lvMain_->setShowGrid(on);
    settings_.ShowGridLines = on;
}

void TfrmMain::OpenTheIP() {
    const std::optional<int> row = SelectedRow();
    if (!row) return;
    const auto host = controller_->List().Row(static_cast<size_t>(*row));
    if (!host) return;
    const QString address = Q(host->Address);
    if (!OpenHostPage(this, address)) {
        hsweep::gui::ShowError(this, address + " is not an IP address or host name.");
    }
}

void TfrmMain::ShowAbout() {
    TfrmAbout dialog(this);
    dialog.exec();
}

}  // namespace hsweep::gui
