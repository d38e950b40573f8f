#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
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
#include "result_list.h"
#include "single_instance.h"
#include "text_export.h"
#include "user_prompts.h"
#include "web_links.h"
#include "window_texts.h"

namespace hsweep::gui {
namespace {

using ui::TCommand;

constexpr QSize kDesignSize(648, 436);
// The widest texts of the address and MAC columns, which start wide enough for them.
constexpr const char* kWidestAddress = "255.255.255.255";
constexpr const char* kWidestMac = "00:00:00:00:00:00";
constexpr int kProgressPollMs = 100;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes a range text into a field; a text that is not an address leaves it alone.
void SetRangeField(TRIPEdit* field, const std::string& text) {
    try {
        field->SetIPString(Q(text));
    } catch (const EConvertError& error) {
        qWarning("hsweep: stored range address \"%s\" is not usable: %s", text.c_str(),
                 error.what());
    }
}

// The pictures of the commands that have one in the menus and on the tool bar.
QIcon CommandIcon(TCommand id, const QStyle& look) {
    switch (id) {
        case TCommand::StartScan:
        case TCommand::ToolStartScan:
            return ScanCommandIcon(ui::kStartImage);
        case TCommand::LoadCustomList:
            return look.standardIcon(QStyle::SP_DialogOpenButton);
        case TCommand::SaveCustomList:
            return look.standardIcon(QStyle::SP_DialogSaveButton);
        case TCommand::Exit:
            return look.standardIcon(QStyle::SP_DialogCloseButton);
        case TCommand::RemoveItem:
            return look.standardIcon(QStyle::SP_DialogDiscardButton);
        case TCommand::RemoveAllItems:
            return look.standardIcon(QStyle::SP_TrashIcon);
        case TCommand::CopyStartIP:
            return look.standardIcon(QStyle::SP_ArrowRight);
        case TCommand::Options:
            return look.standardIcon(QStyle::SP_FileDialogDetailedView);
        case TCommand::OpenIP:
            return look.standardIcon(QStyle::SP_DirLinkIcon);
        case TCommand::OnlineHelp:
            return look.standardIcon(QStyle::SP_DialogHelpButton);
        case TCommand::Homepage:
            return look.standardIcon(QStyle::SP_DirHomeIcon);
        default:
            return {};
    }
}

}  // namespace

TfrmMain::TfrmMain(std::unique_ptr<TNetProbes> probes, QWidget* parent)
    : QMainWindow(parent), folders_(QDir::homePath().toStdString()) {
    setObjectName("frmMain");
    setWindowTitle(ui::kCaption);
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
    presenter_ = std::make_unique<ui::TScanPresenter>(*this, settings_);
    controller_ = std::make_unique<TScanController>(*presenter_, settings_, *probes_);
    controllerPump_ = std::make_unique<TMailboxPump>(controller_->Mailbox());
    engine_ = std::make_unique<ui::TEngineOf<TScanController>>(*controller_);
    presenter_->Attach(*engine_);
    model_ = new THostListModel(controller_->List(), *presenter_, this);

    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildControls();
    BuildStatusBar();

    lvMain_->setShowGrid(settings_.ShowGridLines);
    // Small enough for any screen, large enough that no control covers another.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(130, 32)));
    ApplyPlacement();
    UpdateActions();

    connect(&progressPoll_, &QTimer::timeout, this,
            [this] { progressBar1_->setValue(std::clamp(controller_->Progress(), 0, 10000)); });
    progressPoll_.setInterval(kProgressPollMs);
    if (!loadError.isEmpty()) ShowError(loadError.toStdString());
}

TfrmMain::~TfrmMain() {
    // The scan threads end before the list and the model that shows it go.
    model_->Detach();
    controllerPump_.reset();
    controller_.reset();
}

void TfrmMain::BuildActions() {
    const QStyle& look = *style();
    for (size_t i = 0; i < ui::kCommandCount; ++i) {
        const auto id = static_cast<TCommand>(i);
        const ui::TCommandInfo& info = ui::CommandInfo(id);
        auto* action = new QAction(info.Caption, this);
        action->setObjectName(info.Name);
        if (*info.Hint) action->setToolTip(info.Hint);
        if (*info.Shortcut) action->setShortcut(QKeySequence(info.Shortcut));
        action->setCheckable(info.Checkable);
        action->setIcon(CommandIcon(id, look));
        connect(action, &QAction::triggered, this, [this, id](bool checked) { Run(id, checked); });
        commands_[i] = action;
    }
}

void TfrmMain::Run(TCommand id, bool checked) {
    switch (id) {
        case TCommand::StartScan:
        case TCommand::ToolStartScan:
            presenter_->StartOrStop();
            return;
        case TCommand::LoadCustomList:
            LoadCustomList();
            return;
        case TCommand::SaveCustomList:
            SaveCustomList();
            return;
        case TCommand::Export:
            Export();
            return;
        case TCommand::Exit:
            close();
            return;
        case TCommand::RemoveItem:
            RemoveSelectedItem();
            return;
        case TCommand::RemoveAllItems:
            controller_->List().Clear();
            return;
        case TCommand::AddNewIP:
            AddNewIP();
            return;
        case TCommand::CopyStartIP:
            CopyStartIP();
            return;
        case TCommand::FillIP:
            FillIPByLocalHost();
            return;
        case TCommand::Options:
            ShowOptions();
            return;
        case TCommand::ShowGridLines:
            ShowGridLines(checked);
            return;
        case TCommand::OpenIP:
            OpenTheIP();
            return;
        case TCommand::HideDeadHosts:
            presenter_->SetHideDeadHosts(checked);
            return;
        case TCommand::AutoSize:
            FitColumnsToContents(false);
            return;
        case TCommand::OnlineHelp:
            OpenProductPage(this, OnlineHelpAddress());
            return;
        case TCommand::Homepage:
            OpenProductPage(this, HomePageAddress());
            return;
        case TCommand::About:
            ShowAbout();
            return;
    }
}

void TfrmMain::BuildMenus() {
    for (const ui::TMenu& entry : ui::Menus()) {
        QMenu* menu = menuBar()->addMenu(entry.Caption);
        menu->setObjectName(entry.Name);
        for (const ui::TBarEntry& item : entry.Entries) {
            if (item.Separator) {
                menu->addSeparator();
            } else {
                menu->addAction(Command(item.Command));
            }
        }
    }
}

void TfrmMain::BuildToolBar() {
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    for (const ui::TBarEntry& item : ui::ToolBar()) {
        if (item.Separator) {
            bar->addSeparator();
        } else {
            bar->addAction(Command(item.Command));
        }
    }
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
    // Enter in a range field starts the scan.
    for (TRIPEdit* field : {reStartIP_, reEndIP_}) {
        connect(field, &TRIPEdit::Submitted, this, [this] { presenter_->Start(); });
    }
    bStartScan_ = new QPushButton(ui::kStartButton, central);
    bStartScan_->setObjectName("bStartScan");
    bStopScan_ = new QPushButton(ui::kStopButton, central);
    bStopScan_->setObjectName("bStopScan");
    bStopScan_->setVisible(false);
    // Enter and the keypad's Enter press the focused button, as Space does.
    bStartScan_->setAutoDefault(true);
    bStopScan_->setAutoDefault(true);
    connect(bStartScan_, &QPushButton::clicked, this, [this] { presenter_->Start(); });
    connect(bStopScan_, &QPushButton::clicked, this, [this] { presenter_->Stop(); });
    rangeRow->addWidget(new QLabel(ui::kRangeFromLabel, central));
    rangeRow->addWidget(reStartIP_);
    rangeRow->addSpacing(4);
    rangeRow->addWidget(new QLabel(ui::kRangeToLabel, central));
    rangeRow->addWidget(reEndIP_);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(bStartScan_);
    rangeRow->addWidget(bStopScan_);
    rangeRow->addStretch();

    auto* listRow = new QHBoxLayout;
    cbCustomIPList_ = new QCheckBox(ui::kCustomListBox, central);
    cbCustomIPList_->setObjectName("cbCustomIPList");
    connect(cbCustomIPList_, &QCheckBox::toggled, this, [this](bool checked) {
        reStartIP_->SetWholeEnabled(!checked);
        reEndIP_->SetWholeEnabled(!checked);
        presenter_->CustomListChanged();
    });
    bAddNewIP_ = new QPushButton(ui::kAddNewIPButton, central);
    bAddNewIP_->setObjectName("bAddNewIP");
    connect(bAddNewIP_, &QPushButton::clicked, Command(TCommand::AddNewIP), &QAction::trigger);
    cbHideDeadHost_ = new QCheckBox(ui::kHideDeadHostsBox, central);
    cbHideDeadHost_->setObjectName("cbHideDeadHost");
    connect(cbHideDeadHost_, &QCheckBox::clicked, this,
            [this](bool on) { presenter_->SetHideDeadHosts(on); });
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
    // The header reaches the window's right edge however wide it is; the last column takes
    // what the others leave.
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    for (int column = 0; column < kColumnCount; ++column) {
        header->resizeSection(column, ui::Columns()[column].Width);
    }
    // Room for the alive mark, the cell's margins and the widest text.
    const int decorated = lvMain_->iconSize().width() +
                          4 * lvMain_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QFontMetrics metrics = lvMain_->fontMetrics();
    header->resizeSection(0, std::max(ui::Columns()[0].Width,
                                      metrics.horizontalAdvance(kWidestAddress) + decorated + 8));
    header->resizeSection(kMacAddressCell + 1,
                          std::max(ui::Columns()[kMacAddressCell + 1].Width,
                                   metrics.horizontalAdvance(kWidestMac) + 12));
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
    // The text keeps clear of the window's edge.
    statusText_->setIndent(6);
    statusSecond_ = new QLabel(bar);
    statusSecond_->setObjectName("StatusBar1Panel1");
    statusSecond_->setMinimumWidth(50);
    statusSecond_->setIndent(6);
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
    // The range is filled now, once: later returns to the window keep what the user typed.
    presenter_->FirstDisplay(LocalAddress().toStdString());
    controller_->ApplyAutoRefresh();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    progressBar1_->setMaximumHeight(std::max(statusBar()->height() - 2, 4));
}

QString TfrmMain::LocalAddress() const {
    const std::string& detected = controller_->LocalAddress();
    return detected.empty() ? shownLocalAddress_ : Q(detected);
}

void TfrmMain::BringToFront() {
    // Out of the task bar into the state it had: a maximised window stays maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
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
        AskYesNo(this, ui::kSaveListQuestion)) {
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
    presenter_->Stop();
    emit Closed();
}

// --- ui::TWindowView ---

void TfrmMain::SetStatus(const std::string& text) {
    statusText_->setText(Q(text));
}

void TfrmMain::SetStatusDetail(const std::string& text) {
    statusSecond_->setText(Q(text));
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
    // The button that goes hands the focus to the one that takes its place, so that a second
    // Space or Enter stops what the first one started.
    QPushButton* going = running ? bStartScan_ : bStopScan_;
    QPushButton* coming = running ? bStopScan_ : bStartScan_;
    const bool hadFocus = going->hasFocus();
    coming->setVisible(true);
    if (hadFocus) coming->setFocus(Qt::OtherFocusReason);
    going->setVisible(false);
}

void TfrmMain::ShowCommandStates(const ui::TCommandStates& states) {
    for (size_t i = 0; i < ui::kCommandCount; ++i) {
        const ui::TCommandState& state = states.States[i];
        commands_[i]->setEnabled(state.Enabled);
        if (commands_[i]->isCheckable()) {
            const QSignalBlocker quiet(commands_[i]);
            commands_[i]->setChecked(state.Checked);
        }
    }
    bAddNewIP_->setEnabled(states[TCommand::AddNewIP].Enabled);
    const QIcon toggle = ScanCommandIcon(states.StartImage);
    QAction* item = Command(TCommand::StartScan);
    item->setText(Q(states.StartCaption));
    item->setIcon(toggle);
    QAction* tool = Command(TCommand::ToolStartScan);
    tool->setText(Q(states.ToolStartCaption));
    tool->setToolTip(Q(states.ToolStartCaption));
    tool->setIcon(toggle);
}

TRangeTexts TfrmMain::ReadRange() {
    return {reStartIP_->IPString().toStdString(), reEndIP_->IPString().toStdString()};
}

void TfrmMain::WriteRange(const TRangeTexts& range) {
    SetRangeField(reStartIP_, range.Start);
    SetRangeField(reEndIP_, range.End);
}

bool TfrmMain::IsCustomList() {
    return cbCustomIPList_->isChecked();
}

void TfrmMain::SetCustomList(bool checked) {
    cbCustomIPList_->setChecked(checked);
}

void TfrmMain::ShowHideDeadHosts(bool on) {
    const QSignalBlocker boxBlocker(cbHideDeadHost_);
    const QSignalBlocker itemBlocker(Command(TCommand::HideDeadHosts));
    cbHideDeadHost_->setChecked(on);
    Command(TCommand::HideDeadHosts)->setChecked(on);
}

void TfrmMain::ShowError(const std::string& message) {
    // Shown once the controller's operation has returned, so no scan step runs inside the
    // message box's event loop.
    QTimer::singleShot(0, this, [this, text = Q(message)] { hsweep::gui::ShowError(this, text); });
}

void TfrmMain::RestoreWindow() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TfrmMain::RedrawRows() {
    model_->Refresh();
}

void TfrmMain::ScanEnded() {
    model_->Refresh();
    FitColumnsToContents(true);
    UpdateActions();
}

void TfrmMain::FitColumnsToContents(bool grow) {
    QHeaderView* header = lvMain_->horizontalHeader();
    const QFontMetrics metrics = lvMain_->fontMetrics();
    // A cell's text sits between the focus frame's margins, and some styles add a pixel or
    // two of their own; the address cell also holds the row's mark.
    const int margin = 2 * (lvMain_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
    const auto widest = ui::WidestTexts(controller_->List());
    for (int column = 0; column < kColumnCount; ++column) {
        const int width = header->sectionSize(column);
        // Closed columns ("WorkGroup Name", "User") are never looked up: they stay closed.
        if (width == 0 && ui::Columns()[column].Hidden) continue;
        int wanted = header->sectionSizeHint(column);
        for (const std::string& text : widest[column]) {
            int needed = metrics.horizontalAdvance(Q(text)) + margin;
            if (column == 0) needed += lvMain_->iconSize().width() + margin / 2;
            wanted = std::max(wanted, needed);
        }
        header->resizeSection(column, grow ? std::max(width, wanted) : wanted);
    }
}

// --- list commands ---

std::optional<size_t> TfrmMain::SelectedRow() const {
    const QModelIndexList rows = lvMain_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return model_->ListIndex(rows.constFirst().row());
}

void TfrmMain::UpdateActions() {
    presenter_->UpdateCommands(SelectedRow().has_value());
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
    const QString path = ChooseOpenFile(this, ui::kLoadListTitle,
                                        {ui::kLoadListFilter, ui::kAnyFileFilter}, folders_);
    if (path.isEmpty()) return;
    try {
        controller_->LoadCustomList(path.toStdString());
    } catch (const EFileError& error) {
        hsweep::gui::ShowError(this, Q(error.what()));
    }
    UpdateActions();
}

void TfrmMain::SaveCustomList() {
    const QString chosen =
        ChooseSaveFile(this, ui::kSaveListTitle, {ui::kSaveListFilter}, folders_);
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
    const QString chosen = ChooseSaveFile(this, ui::kExportTitle, {ui::kExportFilter}, folders_);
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
    const QModelIndexList rows = lvMain_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const int viewRow = rows.constFirst().row();
    controller_->List().Delete(model_->ListIndex(viewRow));
    model_->Refresh();
    // The next selection follows the rows the user sees.
    const auto next = ui::SelectionAfterRemoval(static_cast<size_t>(viewRow),
                                                static_cast<size_t>(model_->rowCount()));
    if (next) {
        lvMain_->selectRow(static_cast<int>(*next));
    } else {
        lvMain_->clearSelection();
    }
    UpdateActions();
}

void TfrmMain::AddNewIP() {
    if (!Command(TCommand::AddNewIP)->isEnabled()) return;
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
    const TOptionsSetting before = settings_;
    TfrmOptions dialog(settings_, settingsPath_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    presenter_->OptionsAccepted(before);
    controller_->ApplyAutoRefresh();
}

void TfrmMain::ShowGridLines(bool on) {
    lvMain_->setShowGrid(on);
    settings_.ShowGridLines = on;
    UpdateActions();
}

void TfrmMain::OpenTheIP() {
    const std::optional<size_t> row = SelectedRow();
    if (!row) return;
    const auto host = controller_->List().Row(*row);
    if (!host) return;
    const QString address = Q(host->Address);
    if (!OpenHostPage(this, address)) {
        hsweep::gui::ShowError(this, Q(ui::NotAHostText(host->Address)));
    }
}

void TfrmMain::ShowAbout() {
    TfrmAbout dialog(this);
    dialog.exec();
}

}  // namespace hsweep::gui
