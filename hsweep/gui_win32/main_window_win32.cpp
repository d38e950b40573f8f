#include "main_window_win32.h"

#include <algorithm>
#include <climits>

#include "about_dialog_win32.h"
#include "add_new_ip.h"
#include "add_new_ip_dialog_win32.h"
#include "custom_list_file.h"
#include "images_win32.h"
#include "ini_file.h"
#include "ip_helpers.h"
#include "options_dialog_win32.h"
#include "result_list.h"
#include "text_export.h"
#include "web_pages.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {
namespace {

using ui::TCommand;

constexpr int kDesignWidth = 648;  // client area
constexpr int kDesignHeight = 436;
constexpr int kCommandBase = 1000;  // menu and tool bar ids: base + the command's number

enum TControlId {
    kStartIPId = 101,
    kEndIPId,
    kStartScanId,
    kStopScanId,
    kCustomListId,
    kAddNewIPId,
    kHideDeadId,
    kListId,
    kToolBarId,
    kStatusBarId,
    kProgressId,
    kFromLabelId,
    kToLabelId,
};

enum TTimerId : UINT_PTR { kListTimer = 1, kProgressTimer, kMailboxTimer };
constexpr UINT kListBatchMs = 50;
constexpr UINT kProgressPollMs = 100;

// Messages of the window to itself.
constexpr UINT kHandOverMessage = WM_APP + 1;     // the engine has work for this thread
constexpr UINT kListChangedMessage = WM_APP + 2;  // a scan thread changed the list
constexpr UINT kErrorMessage = WM_APP + 3;        // an error to show once the engine returned

// The accelerator of a shortcut text ("Ctrl+Alt+S", "Ctrl+Del", "Ctrl+O").
std::optional<ACCEL> AcceleratorOf(const std::string& shortcut, WORD command) {
    if (shortcut.empty()) return std::nullopt;
    ACCEL accel{FVIRTKEY, 0, command};
    size_t start = 0;
    for (;;) {
        const size_t plus = shortcut.find('+', start);
        const std::string part = shortcut.substr(start, plus - start);
        if (plus == std::string::npos) {
            if (part.size() == 1) {
                accel.key = static_cast<WORD>(toupper(static_cast<unsigned char>(part[0])));
            } else if (part == "Del") {
                accel.key = VK_DELETE;
            } else {
                return std::nullopt;
            }
            return accel;
        }
        if (part == "Ctrl") accel.fVirt |= FCONTROL;
        if (part == "Alt") accel.fVirt |= FALT;
        if (part == "Shift") accel.fVirt |= FSHIFT;
        start = plus + 1;
    }
}

// The text of a menu item: its caption, and its shortcut after a tab.
std::wstring MenuText(const std::string& caption, const char* shortcut) {
    std::string text = caption;
    if (*shortcut) text += std::string("\t") + shortcut;
    return Wide(text);
}

bool IsChecked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

int TfrmMain::CommandId(TCommand command) {
    return kCommandBase + static_cast<int>(command);
}

TfrmMain::TfrmMain(const TEngineMaker& makeEngine, TDesktop& desktop, std::string settingsPath)
    : desktop_(desktop), settingsPath_(std::move(settingsPath)), folders_(HomeFolder()) {
    try {
        if (settingsPath_.empty()) settingsPath_ = LocateOptionsFile();
        std::vector<std::string> warnings;
        settings_ = LoadSettings(settingsPath_, &warnings);
        // Values brought within their bounds: the user learns which once the window is up.
        for (const auto& warning : warnings)
            loadProblem_ += (loadProblem_.empty() ? "" : "\n") + warning;
    } catch (const EFileError& error) {
        // The defaults serve this session; the user learns why once the window is up.
        loadProblem_ = error.what();
    }
    presenter_ = std::make_unique<ui::TScanPresenter>(*this, settings_);
    engine_ = makeEngine(*presenter_, settings_);
    presenter_->Attach(*engine_);

    static const bool registered = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof(kind);
        kind.style = CS_HREDRAW | CS_VREDRAW;
        kind.lpfnWndProc = &TfrmMain::Proc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
        kind.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
        kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        kind.lpszClassName = kMainWindowClass;
        return RegisterClassExW(&kind) != 0;
    }();
    (void)registered;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS |
                                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    CreateWindowExW(WS_EX_CONTROLPARENT, kMainWindowClass, Wide(ui::kCaption).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                    Scaled(kDesignWidth), Scaled(kDesignHeight), nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    engine_->DeliverTo(window_, kHandOverMessage);
    engine_->List().SetChangeListener([this] { ListChanged(); });
    UpdateActions();
    if (!loadProblem_.empty()) ShowError(loadProblem_);
}

TfrmMain::~TfrmMain() {
    engine_->List().SetChangeListener({});
    if (window_) {
        QuitOnDestroy = false;
        DestroyWindow(window_);
    }
    // The scan threads end before the window's parts go.
    engine_.reset();
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

LRESULT CALLBACK TfrmMain::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<TfrmMain*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TfrmMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT TfrmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            Build();
            return 0;
        case WM_SIZE:
            Arrange();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE least = MinimumClientSize();
            RECT frame{0, 0, least.cx, least.cy};
            AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CONTROLPARENT);
            limits->ptMinTrackSize.x = std::max<LONG>(frame.right - frame.left, 130);
            limits->ptMinTrackSize.y = std::max<LONG>(frame.bottom - frame.top, 32);
            return 0;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id >= kCommandBase && id < kCommandBase + static_cast<int>(ui::kCommandCount)) {
                Run(static_cast<TCommand>(id - kCommandBase));
            } else {
                ControlCommand(id, HIWORD(wParam));
            }
            return 0;
        }
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_TIMER:
            switch (wParam) {
                case kListTimer:
                    RefreshList();
                    break;
                case kProgressTimer:
                    SendMessageW(progressBar_, PBM_SETPOS,
                                 std::clamp(engine_->Progress(), 0, 10000), 0);
                    break;
                case kMailboxTimer:
                    KillTimer(window_, kMailboxTimer);
                    PostMessageW(window_, kHandOverMessage, 0, 0);
                    break;
                default:
                    break;
            }
            return 0;
        case kHandOverMessage:
            if (const auto next = engine_->RunHandOvers()) {
                SetTimer(window_, kMailboxTimer, static_cast<UINT>(std::max(*next, 1)), nullptr);
            } else {
                KillTimer(window_, kMailboxTimer);
            }
            return 0;
        case kListChangedMessage:
            listChangePosted_ = false;
            ListChanged();
            return 0;
        case kErrorMessage: {
            std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(lParam));
            desktop_.ShowError(window_, *text);
            return 0;
        }
        case kActivateMessage:
            BringToFront();
            return 0;
        case WM_CLOSE:
            Close();
            return 0;
        case WM_DESTROY:
            KillTimer(window_, kListTimer);
            KillTimer(window_, kProgressTimer);
            KillTimer(window_, kMailboxTimer);
            reStartIP_.reset();
            reEndIP_.reset();
            if (QuitOnDestroy) PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

bool TfrmMain::PreTranslate(MSG& message) {
    if (!window_) return false;
    if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

// --- building ---

void TfrmMain::Build() {
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    BuildMenus();
    BuildToolBar();
    BuildControls();
    BuildList();
    BuildStatusBar();
    ShowRunning(false);
}

void TfrmMain::BuildMenus() {
    HMENU bar = CreateMenu();
    std::vector<ACCEL> keys;
    for (const ui::TMenu& entry : ui::Menus()) {
        HMENU menu = CreatePopupMenu();
        for (const ui::TBarEntry& item : entry.Entries) {
            if (item.Separator) {
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const ui::TCommandInfo& info = ui::CommandInfo(item.Command);
            const auto id = static_cast<UINT_PTR>(CommandId(item.Command));
            AppendMenuW(menu, MF_STRING, id, MenuText(info.Caption, info.Shortcut).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(entry.Caption).c_str());
    }
    for (size_t i = 0; i < ui::kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        if (auto accel = AcceleratorOf(ui::CommandInfo(command).Shortcut,
                                       static_cast<WORD>(CommandId(command)))) {
            keys.push_back(*accel);
        }
    }
    SetMenu(window_, bar);
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void TfrmMain::BuildToolBar() {
    toolBar_ = CreateWindowExW(
        0, TOOLBARCLASSNAMEW, L"",
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP | CCS_NODIVIDER, 0, 0, 0,
        0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kToolBarId)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ToolImages()));
    std::vector<TBBUTTON> buttons;
    for (const ui::TBarEntry& item : ui::ToolBar()) {
        TBBUTTON button{};
        if (item.Separator) {
            button.fsStyle = BTNS_SEP;
            button.iBitmap = Scaled(6);
        } else {
            button.iBitmap = CommandImage(item.Command);
            button.idCommand = CommandId(item.Command);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
        }
        buttons.push_back(button);
    }
    SendMessageW(toolBar_, TB_ADDBUTTONSW, buttons.size(),
                 reinterpret_cast<LPARAM>(buttons.data()));
    SendMessageW(toolBar_, TB_AUTOSIZE, 0, 0);
}

void TfrmMain::BuildControls() {
    HWND w = window_;
    lbFrom_ = MakeChild(w, L"STATIC", ui::kRangeFromLabel, SS_LEFT, kFromLabelId);
    reStartIP_ = std::make_unique<TRIPEdit>(w, kStartIPId, 0, 0);
    lbTo_ = MakeChild(w, L"STATIC", ui::kRangeToLabel, SS_LEFT, kToLabelId);
    reEndIP_ = std::make_unique<TRIPEdit>(w, kEndIPId, 0, 0);
    // Enter in a range field starts the scan.
    reStartIP_->OnSubmit = [this] { presenter_->Start(); };
    reEndIP_->OnSubmit = [this] { presenter_->Start(); };
    bStartScan_ =
        MakeChild(w, L"BUTTON", ui::kStartButton, WS_TABSTOP | BS_PUSHBUTTON, kStartScanId);
    bStopScan_ = MakeChild(w, L"BUTTON", ui::kStopButton, WS_TABSTOP | BS_PUSHBUTTON, kStopScanId);
    cbCustomIPList_ =
        MakeChild(w, L"BUTTON", ui::kCustomListBox, WS_TABSTOP | BS_AUTOCHECKBOX, kCustomListId);
    bAddNewIP_ =
        MakeChild(w, L"BUTTON", ui::kAddNewIPButton, WS_TABSTOP | BS_PUSHBUTTON, kAddNewIPId);
    cbHideDeadHost_ =
        MakeChild(w, L"BUTTON", ui::kHideDeadHostsBox, WS_TABSTOP | BS_AUTOCHECKBOX, kHideDeadId);
}

void TfrmMain::BuildList() {
    lvMain_ = MakeChild(window_, WC_LISTVIEWW, "",
                        WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                            LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                        kListId, 0, 0, 0, 0, WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(lvMain_,
                                      LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP |
                                          (settings_.ShowGridLines ? LVS_EX_GRIDLINES : 0));
    ListView_SetImageList(lvMain_, MarkImages(), LVSIL_SMALL);
    const int margin = Scaled(14);
    const int mark = Scaled(16) + Scaled(6);
    for (int column = 0; column < kColumnCount; ++column) {
        const ui::TColumnInfo& info = ui::Columns()[column];
        std::wstring caption = Wide(info.Caption);
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        entry.fmt = LVCFMT_LEFT;
        entry.pszText = caption.data();
        entry.iSubItem = column;
        int width = info.Hidden ? 0 : Scaled(info.Width);
        // The address and MAC columns start wide enough for their widest texts.
        if (column == 0)
            width = std::max(width, TextWidth(lvMain_, "255.255.255.255") + margin + mark);
        if (column == kMacAddressCell + 1)
            width = std::max(width, TextWidth(lvMain_, "00:00:00:00:00:00") + margin);
        entry.cx = width;
        SendMessageW(lvMain_, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
}

void TfrmMain::BuildStatusBar() {
    statusBar_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                        0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                        GetModuleHandleW(nullptr), nullptr);
    int parts[2] = {Scaled(200), -1};
    SendMessageW(statusBar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    progressBar_ =
        CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | PBS_SMOOTH, 0, 0, 0, 0, statusBar_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProgressId)),
                        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(progressBar_, PBM_SETRANGE32, 0, 10000);
}

HWND TfrmMain::Control(const std::string& name) const {
    const std::pair<const char*, HWND> controls[] = {
        {"reStartIP", reStartIP_ ? reStartIP_->Handle() : nullptr},
        {"reEndIP", reEndIP_ ? reEndIP_->Handle() : nullptr},
        {"bStartScan", bStartScan_},
        {"bStopScan", bStopScan_},
        {"cbCustomIPList", cbCustomIPList_},
        {"bAddNewIP", bAddNewIP_},
        {"cbHideDeadHost", cbHideDeadHost_},
        {"lvMain", lvMain_},
        {"StatusBar1", statusBar_},
        {"ProgressBar1", progressBar_},
        {"ToolBar1", toolBar_},
        {"lbFrom", lbFrom_},
        {"lbTo", lbTo_},
    };
    for (const auto& [controlName, handle] : controls) {
        if (name == controlName) return handle;
    }
    return nullptr;
}

// --- layout and placement ---

SIZE TfrmMain::MinimumClientSize() const {
    // Everything of the two rows above the list stays in sight, and a few rows of the list.
    const int margin = Scaled(8);
    const SIZE field = TRIPEdit::PreferredSize(window_);
    const int buttonWidth =
        std::max(TextWidth(window_, ui::kStopButton), TextWidth(window_, ui::kStartButton)) +
        Scaled(18);
    const int rangeRow = margin + TextWidth(window_, ui::kRangeFromLabel) + Scaled(5) + field.cx +
                         Scaled(8) + TextWidth(window_, ui::kRangeToLabel) + Scaled(5) + field.cx +
                         Scaled(10) + buttonWidth + margin;
    RECT bar{};
    if (toolBar_) GetWindowRect(toolBar_, &bar);
    RECT status{};
    if (statusBar_) GetWindowRect(statusBar_, &status);
    const int height = (bar.bottom - bar.top) + 2 * (field.cy + margin) + Scaled(10) + Scaled(80) +
                       Scaled(9) + (status.bottom - status.top);
    return {rangeRow, height};
}

void TfrmMain::Arrange() {
    if (!toolBar_ || !statusBar_ || !reStartIP_) return;
    RECT client{};
    GetClientRect(window_, &client);
    SendMessageW(toolBar_, TB_AUTOSIZE, 0, 0);
    SendMessageW(statusBar_, WM_SIZE, 0, 0);
    RECT bar{}, status{};
    GetWindowRect(toolBar_, &bar);
    GetWindowRect(statusBar_, &status);
    const int margin = Scaled(8);
    const SIZE field = TRIPEdit::PreferredSize(window_);
    const int labelHeight = TextHeight(window_);
    const int buttonHeight = field.cy + Scaled(2);

    // The range row: From, the start field, To, the end field, Start/Stop.
    int y = (bar.bottom - bar.top) + margin;
    int x = margin;
    const int labelY = y + (field.cy - labelHeight) / 2;
    const int fromWidth = TextWidth(window_, ui::kRangeFromLabel);
    MoveWindow(lbFrom_, x, labelY, fromWidth, labelHeight, TRUE);
    x += fromWidth + Scaled(5);
    reStartIP_->Move(x, y);
    x += field.cx + Scaled(8);
    const int toWidth = TextWidth(window_, ui::kRangeToLabel);
    MoveWindow(lbTo_, x, labelY, toWidth, labelHeight, TRUE);
    x += toWidth + Scaled(5);
    reEndIP_->Move(x, y);
    x += field.cx + Scaled(10);
    const int buttonWidth =
        std::max(TextWidth(window_, ui::kStopButton), TextWidth(window_, ui::kStartButton)) +
        Scaled(18);
    // The Stop button takes the Start button's place.
    MoveWindow(bStartScan_, x, y - Scaled(1), buttonWidth, buttonHeight, TRUE);
    MoveWindow(bStopScan_, x, y - Scaled(1), buttonWidth, buttonHeight, TRUE);

    // The list row: Customize IP List, Add New IP, Hide Dead Hosts.
    y += field.cy + margin;
    x = margin;
    const int box = GetSystemMetrics(SM_CXMENUCHECK) + Scaled(6);
    const int customWidth = TextWidth(window_, ui::kCustomListBox) + box;
    MoveWindow(cbCustomIPList_, x, y, customWidth, buttonHeight, TRUE);
    x += customWidth + Scaled(12);
    const int addWidth = TextWidth(window_, ui::kAddNewIPButton) + Scaled(24);
    MoveWindow(bAddNewIP_, x, y, addWidth, buttonHeight, TRUE);
    x += addWidth + Scaled(16);
    MoveWindow(cbHideDeadHost_, x, y, TextWidth(window_, ui::kHideDeadHostsBox) + box, buttonHeight,
               TRUE);

    // The list fills the width, from 10 pixels below the row down to 9 above the status bar.
    y += buttonHeight + Scaled(10);
    const int bottom = client.bottom - (status.bottom - status.top) - Scaled(9);
    MoveWindow(lvMain_, margin, y, std::max(0, static_cast<int>(client.right) - 2 * margin),
               std::max(0, bottom - y), TRUE);
    PlaceProgressBar();
}

void TfrmMain::PlaceProgressBar() {
    // In the status bar from the right edge of panel 0 to the right end, 2 pixels lower and
    // 2 pixels less high than the bar.
    RECT panel{}, whole{};
    SendMessageW(statusBar_, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&panel));
    GetClientRect(statusBar_, &whole);
    const int grip = GetSystemMetrics(SM_CXVSCROLL);
    MoveWindow(progressBar_, panel.left, whole.top + 2,
               std::max(0, static_cast<int>(whole.right - panel.left) - grip),
               std::max(4, static_cast<int>(whole.bottom - whole.top) - 2), TRUE);
}

void TfrmMain::ApplyPlacement(int showCommand) {
    WINDOWPLACEMENT place{};
    place.length = sizeof(place);
    GetWindowPlacement(window_, &place);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const TWindowPlacement& stored = settings_.Window;
    // The frame as the system draws it around this window (title, borders, menu bar).
    RECT outer{}, inner{};
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &inner);
    int width = Scaled(kDesignWidth) + (outer.right - outer.left) - inner.right;
    int height = Scaled(kDesignHeight) + (outer.bottom - outer.top) - inner.bottom;
    if (stored.Width > 0 && stored.Height > 0 && !settings_.StartMaximized) {
        width = stored.Width;
        height = stored.Height;
    }
    int left = work.left + (work.right - work.left - width) / 2;
    int top = work.top + (work.bottom - work.top - height) / 2;
    if (!settings_.StartMaximized && stored.Left != -1 && stored.Top != -1) {
        // A position on a screen that is gone would leave the window out of reach.
        const POINT title{stored.Left + 20, stored.Top + 10};
        if (MonitorFromPoint(title, MONITOR_DEFAULTTONULL)) {
            left = stored.Left;
            top = stored.Top;
        }
    }
    place.rcNormalPosition = {left, top, left + width, top + height};
    place.showCmd = settings_.StartMaximized ? SW_SHOWMAXIMIZED : showCommand;
    SetWindowPlacement(window_, &place);
}

void TfrmMain::StorePlacement() {
    WINDOWPLACEMENT place{};
    place.length = sizeof(place);
    if (!GetWindowPlacement(window_, &place)) return;
    TWindowPlacement& stored = settings_.Window;
    stored.State = IsIconic(window_) ? 2 : IsZoomed(window_) ? 3 : 1;
    // The normal rectangle: a maximised window keeps its place for when it is restored.
    stored.Left = place.rcNormalPosition.left;
    stored.Top = place.rcNormalPosition.top;
    stored.Width = place.rcNormalPosition.right - place.rcNormalPosition.left;
    stored.Height = place.rcNormalPosition.bottom - place.rcNormalPosition.top;
}

void TfrmMain::Show(int showCommand) {
    ApplyPlacement(showCommand);
    UpdateWindow(window_);
    if (shownOnce_) return;
    shownOnce_ = true;
    localAddress_ = engine_->DetectLocalAddress();
    // The range is filled now, once: later returns to the window keep what the user typed.
    presenter_->FirstDisplay(localAddress_);
    engine_->ApplyAutoRefresh();
    reStartIP_->FocusField(1);
}

void TfrmMain::BringToFront() {
    // Out of the task bar into the state it had: a maximised window stays maximised.
    if (IsIconic(window_)) {
        ShowWindow(window_, SW_RESTORE);
    } else if (!IsWindowVisible(window_)) {
        ShowWindow(window_, SW_SHOW);
    }
    SetForegroundWindow(window_);
    BringWindowToTop(window_);
}

void TfrmMain::Close() {
    const size_t rows = engine_->List().Count();
    const int loaded = engine_->LoadedListCount();
    if (IsCustomList() && rows > 0 && (loaded == 0 || static_cast<size_t>(loaded) != rows) &&
        desktop_.AskYesNo(window_, ui::kSaveListQuestion)) {
        SaveCustomList();
    }
    settings_.FirstIP = reStartIP_->IPString();
    settings_.EndIP = reEndIP_->IPString();
    StorePlacement();
    try {
        SaveSettings(settings_, settingsPath_);
    } catch (const EFileError& error) {
        desktop_.ShowError(window_, error.what());
    }
    // No new address is claimed from now on; the threads end as the window goes.
    presenter_->Stop();
    DestroyWindow(window_);
}

// --- commands ---

void TfrmMain::Run(TCommand command) {
    // Accelerators reach disabled commands too: the state decides.
    if (!states_[command].Enabled) return;
    switch (command) {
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
            PostMessageW(window_, WM_CLOSE, 0, 0);
            return;
        case TCommand::RemoveItem:
            RemoveSelectedItem();
            return;
        case TCommand::RemoveAllItems:
            engine_->List().Clear();
            RefreshList();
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
            ShowGridLines(!states_[TCommand::ShowGridLines].Checked);
            return;
        case TCommand::OpenIP:
            OpenTheIP();
            return;
        case TCommand::HideDeadHosts:
            presenter_->SetHideDeadHosts(!states_[TCommand::HideDeadHosts].Checked);
            return;
        case TCommand::AutoSize:
            FitColumnsToContents(false);
            return;
        case TCommand::OnlineHelp:
            OpenProductPage(ui::OnlineHelpAddress());
            return;
        case TCommand::Homepage:
            OpenProductPage(ui::HomePageAddress());
            return;
        case TCommand::About:
            ShowAbout();
            return;
    }
}

void TfrmMain::ControlCommand(int id, int code) {
    if (code != BN_CLICKED) return;
    switch (id) {
        case kStartScanId:
            presenter_->Start();
            return;
        case kStopScanId:
            presenter_->Stop();
            return;
        case kCustomListId: {
            const bool checked = IsCustomList();
            reStartIP_->SetWholeEnabled(!checked);
            reEndIP_->SetWholeEnabled(!checked);
            presenter_->CustomListChanged();
            return;
        }
        case kAddNewIPId:
            Run(TCommand::AddNewIP);
            return;
        case kHideDeadId:
            presenter_->SetHideDeadHosts(IsChecked(cbHideDeadHost_));
            return;
        default:
            return;
    }
}

LRESULT TfrmMain::Notify(const NMHDR& header) {
    if (header.hwndFrom == lvMain_) {
        switch (header.code) {
            case LVN_GETDISPINFOW:
                DisplayInfo(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
                return 0;
            case LVN_COLUMNCLICK:
                ColumnClick(reinterpret_cast<const NMLISTVIEW*>(&header)->iSubItem);
                return 0;
            case LVN_ITEMCHANGED:
                UpdateActions();
                return 0;
            default:
                return 0;
        }
    }
    if (header.code == TTN_GETDISPINFOW) {
        // The tool bar's hints, from the command table; the toggle says what a press does now.
        auto& tip = *reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(&header));
        const int id = static_cast<int>(header.idFrom) - kCommandBase;
        if (id < 0 || id >= static_cast<int>(ui::kCommandCount)) return 0;
        const auto command = static_cast<TCommand>(id);
        tipText_ = Wide(command == TCommand::ToolStartScan ? states_.ToolStartCaption
                                                           : ui::CommandInfo(command).Hint);
        tip.lpszText = tipText_.data();
        return 0;
    }
    return 0;
}

// --- the list ---

void TfrmMain::ListChanged() {
    if (GetCurrentThreadId() != GetWindowThreadProcessId(window_, nullptr)) {
        // From a scan thread: the first change since the last refresh asks for one.
        if (!listChangePosted_.exchange(true)) PostMessageW(window_, kListChangedMessage, 0, 0);
        return;
    }
    // Rows that went must go from the view before it paints or selects again, and a filter's
    // indices are stale after any change; everything else waits for the batch.
    if (filter_ || engine_->List().Count() < static_cast<size_t>(shownRows_)) {
        RefreshList();
    } else {
        SetTimer(window_, kListTimer, kListBatchMs, nullptr);
    }
}

void TfrmMain::RefreshList() {
    if (!window_) return;
    KillTimer(window_, kListTimer);
    cachedRow_.reset();
    cachedIndex_ = -1;
    const THostList& list = engine_->List();
    size_t count = 0;
    if (presenter_->Filtering()) {
        filter_ = ui::ShownRows(list, presenter_->Running());
        count = filter_->size();
    } else {
        filter_.reset();
        count = list.Count();
    }
    shownRows_ = static_cast<int>(std::min<size_t>(count, INT_MAX));
    ListView_SetItemCountEx(lvMain_, shownRows_, LVSICF_NOSCROLL);
    InvalidateRect(lvMain_, nullptr, FALSE);
    UpdateSortMarks();
    UpdateActions();
}

size_t TfrmMain::ListIndex(int viewRow) const {
    const auto row = static_cast<size_t>(viewRow);
    return filter_ && row < filter_->size() ? (*filter_)[row] : row;
}

const THostRow* TfrmMain::CachedRow(int viewRow) {
    if (viewRow != cachedIndex_) {
        cachedRow_ = engine_->List().Row(ListIndex(viewRow));
        cachedIndex_ = viewRow;
    }
    return cachedRow_ ? &*cachedRow_ : nullptr;
}

void TfrmMain::DisplayInfo(NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if (item.iItem < 0 || item.iItem >= shownRows_) return;
    const THostRow* row = CachedRow(item.iItem);
    if (!row) return;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        const int column = item.iSubItem;
        const std::string& text =
            column == 0 ? row->Address
                        : (column <= kCellCount ? row->Cells[column - 1] : row->Address);
        cellText_ = Wide(text);
        lstrcpynW(item.pszText, cellText_.c_str(), item.cchTextMax);
    }
    if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) {
        item.iImage = MarkImage(presenter_->Mark(*row));
    }
}

std::string TfrmMain::ShownText(int viewRow, int column) {
    std::wstring text(512, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    const auto length =
        SendMessageW(lvMain_, LVM_GETITEMTEXTW, viewRow, reinterpret_cast<LPARAM>(&item));
    text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
    return Utf8(text);
}

int TfrmMain::ShownMarkImage(int viewRow) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = viewRow;
    if (!SendMessageW(lvMain_, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return -1;
    return item.iImage;
}

std::optional<int> TfrmMain::SelectedViewRow() const {
    const int row = ListView_GetNextItem(lvMain_, -1, LVNI_SELECTED);
    if (row < 0 || row >= shownRows_) return std::nullopt;
    return row;
}

std::optional<size_t> TfrmMain::SelectedRow() const {
    const auto row = SelectedViewRow();
    if (!row) return std::nullopt;
    return ListIndex(*row);
}

void TfrmMain::UpdateActions() {
    presenter_->UpdateCommands(SelectedRow().has_value());
}

void TfrmMain::UpdateSortMarks() {
    const TSortState state = engine_->List().SortState();
    HWND header = ListView_GetHeader(lvMain_);
    for (int column = 0; column < kColumnCount; ++column) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, column, &item);
        const int before = item.fmt;
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (column == state.Column) {
            if (state.Directions[column] == TSortDirection::Ascending) item.fmt |= HDF_SORTUP;
            if (state.Directions[column] == TSortDirection::Descending) item.fmt |= HDF_SORTDOWN;
        }
        if (item.fmt != before) Header_SetItem(header, column, &item);
    }
}

void TfrmMain::FitColumnsToContents(bool grow) {
    const auto widest = ui::WidestTexts(engine_->List());
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(lvMain_, WM_GETFONT, 0, 0));
    const int margin = Scaled(14);
    for (int column = 0; column < kColumnCount; ++column) {
        const int width = ListView_GetColumnWidth(lvMain_, column);
        // Closed columns ("WorkGroup Name", "User") are never looked up: they stay closed.
        if (width == 0 && ui::Columns()[column].Hidden) continue;
        // The header's caption with room for the sort mark.
        int wanted = TextWidth(lvMain_, ui::Columns()[column].Caption, font) + margin + Scaled(14);
        for (const std::string& text : widest[column]) {
            int needed = TextWidth(lvMain_, text, font) + margin;
            if (column == 0) needed += Scaled(16) + Scaled(6);
            wanted = std::max(wanted, needed);
        }
        ListView_SetColumnWidth(lvMain_, column, grow ? std::max(width, wanted) : wanted);
    }
}

void TfrmMain::ColumnClick(int column) {
    engine_->List().ColumnClick(column);
    RefreshList();
}

// --- list commands ---

std::string TfrmMain::ChooseTarget(const char* title, const char* filter, const char* extension) {
    const std::string chosen =
        desktop_.ChooseSaveFile(window_, title, {FilterOf(filter)}, folders_);
    if (chosen.empty()) return {};
    const std::string path = WithExtension(chosen, extension);
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        !desktop_.AskYesNo(window_, ui::OverwriteQuestion(path))) {
        return {};
    }
    return path;
}

void TfrmMain::LoadCustomList() {
    const std::string path = desktop_.ChooseOpenFile(
        window_, ui::kLoadListTitle, {FilterOf(ui::kLoadListFilter), FilterOf(ui::kAnyFileFilter)},
        folders_);
    if (path.empty()) return;
    try {
        engine_->LoadCustomList(path);
    } catch (const EFileError& error) {
        desktop_.ShowError(window_, error.what());
    }
    RefreshList();
}

void TfrmMain::SaveCustomList() {
    const std::string path = ChooseTarget(ui::kSaveListTitle, ui::kSaveListFilter, ".lst");
    if (path.empty()) return;
    try {
        hsweep::SaveCustomList(engine_->List(), path);
    } catch (const EFileError& error) {
        desktop_.ShowError(window_, error.what());
    }
}

void TfrmMain::Export() {
    const std::string path = ChooseTarget(ui::kExportTitle, ui::kExportFilter, ".txt");
    if (path.empty()) return;
    const TRangeTexts range = ReadRange();
    try {
        ExportToFile(engine_->List(), range.Start, range.End, path);
    } catch (const EFileError& error) {
        desktop_.ShowError(window_, error.what());
    }
}

void TfrmMain::RemoveSelectedItem() {
    const auto viewRow = SelectedViewRow();
    if (!viewRow) return;
    engine_->List().Delete(ListIndex(*viewRow));
    RefreshList();
    // The next selection follows the rows the user sees.
    const auto next =
        ui::SelectionAfterRemoval(static_cast<size_t>(*viewRow), static_cast<size_t>(shownRows_));
    ListView_SetItemState(lvMain_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (next) {
        const int row = static_cast<int>(*next);
        ListView_SetItemState(lvMain_, row, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(lvMain_, row, FALSE);
    }
    UpdateActions();
}

void TfrmMain::AddNewIP() {
    const std::string preset = NewAddressPreset(lastAddedAddress_, reStartIP_->IPString());
    TfrmAddNewIP dialog(engine_->List(), preset, desktop_);
    if (dialog.Run(window_) != IDOK) return;
    AddNewAddress(engine_->List(), dialog.Address(), lastAddedAddress_);
    RefreshList();
}

void TfrmMain::CopyStartIP() {
    for (int k = 1; k <= 4; ++k) {
        SetWindowTextUtf8(reEndIP_->Field(k), WindowText(reStartIP_->Field(k)));
    }
}

void TfrmMain::FillIPByLocalHost() {
    std::string local = engine_->LocalAddress();
    if (local.empty()) local = localAddress_;
    if (local.empty()) return;
    SetRangeField(*reStartIP_, local);
    SetRangeField(*reEndIP_, local);
}

void TfrmMain::ShowOptions() {
    const TOptionsSetting before = settings_;
    TfrmOptions dialog(settings_, settingsPath_, desktop_);
    if (dialog.Run(window_) != IDOK) return;
    presenter_->OptionsAccepted(before);
    engine_->ApplyAutoRefresh();
}

void TfrmMain::ShowGridLines(bool on) {
    ListView_SetExtendedListViewStyleEx(lvMain_, LVS_EX_GRIDLINES, on ? LVS_EX_GRIDLINES : 0);
    settings_.ShowGridLines = on;
    UpdateActions();
}

void TfrmMain::OpenTheIP() {
    const auto row = SelectedRow();
    if (!row) return;
    const auto host = engine_->List().Row(*row);
    if (!host) return;
    const auto page = ui::HostPageAddress(host->Address);
    if (!page) {
        desktop_.ShowError(window_, ui::NotAHostText(host->Address));
        return;
    }
    OpenProductPage(*page);
}

void TfrmMain::OpenProductPage(const std::string& page) {
    if (!desktop_.OpenWebPage(window_, page)) desktop_.ShowError(window_, ui::NoBrowserText(page));
}

void TfrmMain::ShowAbout() {
    TfrmAbout dialog(desktop_);
    dialog.Run(window_);
}

void TfrmMain::SetRangeField(TRIPEdit& field, const std::string& text) {
    try {
        field.SetIPString(text);
    } catch (const EConvertError&) {
        // A stored range address that is not usable leaves the field as it was.
    }
}

// --- ui::TWindowView ---

void TfrmMain::SetStatus(const std::string& text) {
    // The text keeps clear of the panel's edge.
    SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Wide(" " + text).c_str()));
}

void TfrmMain::SetStatusDetail(const std::string& text) {
    statusDetail_ = text;
    if (!progressShown_) {
        SendMessageW(statusBar_, SB_SETTEXTW, 1,
                     reinterpret_cast<LPARAM>(Wide(" " + text).c_str()));
    }
}

void TfrmMain::ShowProgress(bool shown) {
    progressShown_ = shown;
    if (shown) {
        SendMessageW(statusBar_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L""));
        PlaceProgressBar();
        ShowWindow(progressBar_, SW_SHOWNA);
        SetTimer(window_, kProgressTimer, kProgressPollMs, nullptr);
    } else {
        KillTimer(window_, kProgressTimer);
        ShowWindow(progressBar_, SW_HIDE);
        SetStatusDetail(statusDetail_);
    }
}

void TfrmMain::SetProgress(int position) {
    SendMessageW(progressBar_, PBM_SETPOS, std::clamp(position, 0, 10000), 0);
}

void TfrmMain::ShowRunning(bool running) {
    // The button that goes hands the focus to the one that takes its place, so that a second
    // Space or Enter stops what the first one started.
    HWND going = running ? bStartScan_ : bStopScan_;
    HWND coming = running ? bStopScan_ : bStartScan_;
    const bool hadFocus = GetFocus() == going;
    ShowWindow(coming, SW_SHOWNA);
    if (hadFocus) SetFocus(coming);
    ShowWindow(going, SW_HIDE);
}

void TfrmMain::ShowCommandStates(const ui::TCommandStates& states) {
    states_ = states;
    HMENU menu = GetMenu(window_);
    for (size_t i = 0; i < ui::kCommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        const ui::TCommandState& state = states.States[i];
        const auto id = static_cast<UINT>(CommandId(command));
        EnableMenuItem(menu, id, MF_BYCOMMAND | (state.Enabled ? MF_ENABLED : MF_GRAYED));
        if (ui::CommandInfo(command).Checkable) {
            CheckMenuItem(menu, id, MF_BYCOMMAND | (state.Checked ? MF_CHECKED : MF_UNCHECKED));
        }
        SendMessageW(toolBar_, TB_ENABLEBUTTON, id, MAKELPARAM(state.Enabled ? TRUE : FALSE, 0));
    }
    EnableWindow(bAddNewIP_, states[TCommand::AddNewIP].Enabled);
    // The toggle: the menu item's caption and the tool button's image say what a press does.
    std::wstring caption =
        MenuText(states.StartCaption, ui::CommandInfo(TCommand::StartScan).Shortcut);
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    item.dwTypeData = caption.data();
    SetMenuItemInfoW(menu, static_cast<UINT>(CommandId(TCommand::StartScan)), FALSE, &item);
    SendMessageW(toolBar_, TB_CHANGEBITMAP, CommandId(TCommand::ToolStartScan),
                 MAKELPARAM(ToggleImage(states.StartImage), 0));
    DrawMenuBar(window_);
}

TRangeTexts TfrmMain::ReadRange() {
    return {reStartIP_->IPString(), reEndIP_->IPString()};
}

void TfrmMain::WriteRange(const TRangeTexts& range) {
    SetRangeField(*reStartIP_, range.Start);
    SetRangeField(*reEndIP_, range.End);
}

bool TfrmMain::IsCustomList() {
    return IsChecked(cbCustomIPList_);
}

void TfrmMain::SetCustomList(bool checked) {
    if (checked == IsCustomList()) return;
    SendMessageW(cbCustomIPList_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    reStartIP_->SetWholeEnabled(!checked);
    reEndIP_->SetWholeEnabled(!checked);
    presenter_->CustomListChanged();
}

void TfrmMain::ShowHideDeadHosts(bool on) {
    SendMessageW(cbHideDeadHost_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(CommandId(TCommand::HideDeadHosts)),
                  MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void TfrmMain::ShowError(const std::string& message) {
    // Shown once the engine's operation has returned, so no scan step runs inside the message
    // box's own loop.
    PostMessageW(window_, kErrorMessage, 0, reinterpret_cast<LPARAM>(new std::string(message)));
}

void TfrmMain::RestoreWindow() {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
}

void TfrmMain::RedrawRows() {
    RefreshList();
}

void TfrmMain::ScanEnded() {
    RefreshList();
    FitColumnsToContents(true);
}

}  // namespace hsweep::win32
