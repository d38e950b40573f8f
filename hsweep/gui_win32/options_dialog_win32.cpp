#include "options_dialog_win32.h"

#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <charconv>

#include "ini_file.h"
#include "port_list.h"
#include "web_pages.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {
namespace {

enum TControlId {
    kScanThread = 101,
    kIPTimeout,
    kPortTimeout,
    kAutoTime,
    kOnlyScanIP = 111,
    kShowDeadHost,
    kAutoRefresh,
    kScanPort,
    kPort = 121,
    kShowPortDetails,
    kDefault,
    kUpDownOffset = 50,  // the up-down of a numeric field: its id + this
};

struct TSpin {
    int Id;
    const char* Name;
    int Minimum, Maximum, Step;
};
constexpr TSpin kSpins[] = {
    {kScanThread, "seScanThread", 1, 100, 1},
    {kIPTimeout, "seIPTimeout", 0, 10000, 1000},
    {kPortTimeout, "sePortTimeout", 0, 1000, 100},
    {kAutoTime, "seAutoTime", 1, 100, 1},
};

const TSpin& SpinOf(int id) {
    for (const TSpin& spin : kSpins) {
        if (spin.Id == id) return spin;
    }
    return kSpins[0];
}

struct TName {
    const char* Name;
    int Id;
};
constexpr TName kNames[] = {
    {"seScanThread", kScanThread},
    {"seIPTimeout", kIPTimeout},
    {"sePortTimeout", kPortTimeout},
    {"seAutoTime", kAutoTime},
    {"cbOnlyScanIP", kOnlyScanIP},
    {"cbShowDeadHost", kShowDeadHost},
    {"cbAutoRefresh", kAutoRefresh},
    {"cbScanPort", kScanPort},
    {"ePort", kPort},
    {"bShowPortDetails", kShowPortDetails},
    {"bDefault", kDefault},
    {"bOK", IDOK},
    {"bCancel", IDCANCEL},
};

}  // namespace

TfrmOptions::TfrmOptions(TOptionsSetting& settings, std::string settingsPath, TDesktop& desktop)
    : settings_(settings), settingsPath_(std::move(settingsPath)), desktop_(desktop) {}

INT_PTR TfrmOptions::Run(HWND owner) {
    return TDialogFrame::Run(owner, ui::kOptionsTitle);
}

int TfrmOptions::IdOf(const std::string& name) const {
    for (const TName& entry : kNames) {
        if (name == entry.Name) return entry.Id;
    }
    return 0;
}

void TfrmOptions::Build() {
    HWND d = dialog_;
    const int margin = Scaled(8);
    const int width = Scaled(336);
    const int row = Scaled(28);
    const int line = TextHeight(d) + Scaled(8);
    const int labelWidth = std::max(
        {TextWidth(d, ui::kScanThreadLabel), TextWidth(d, ui::kIPTimeoutLabel),
         TextWidth(d, ui::kPortTimeoutLabel), TextWidth(d, ui::kAutoRefreshBox) + Scaled(20)});
    const int fieldX = margin + Scaled(12) + labelWidth + Scaled(10);
    const int fieldWidth = Scaled(72);
    const int unitX = fieldX + fieldWidth + Scaled(6);

    // The scan's numbers and boxes.
    const int scanTop = margin;
    const int scanHeight = Scaled(12) + 5 * row + Scaled(4);
    MakeChild(d, L"BUTTON", "", BS_GROUPBOX, 0, margin, scanTop, width - 2 * margin, scanHeight);
    int y = scanTop + Scaled(16);
    auto spin = [&](int id, const char* label, const char* unit) {
        MakeChild(d, L"STATIC", label, SS_LEFT, 0, margin + Scaled(12), y + Scaled(3), labelWidth,
                  line);
        HWND edit = MakeChild(d, L"EDIT", "", WS_TABSTOP | ES_NUMBER | ES_RIGHT, id, fieldX, y,
                              fieldWidth, line, WS_EX_CLIENTEDGE);
        HWND updown = MakeChild(d, UPDOWN_CLASSW, "",
                                UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                id + kUpDownOffset);
        SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
        const TSpin& limits = SpinOf(id);
        SendMessageW(updown, UDM_SETRANGE32, limits.Minimum, limits.Maximum);
        UDACCEL step{0, static_cast<UINT>(limits.Step)};
        SendMessageW(updown, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        if (unit) {
            MakeChild(d, L"STATIC", unit, SS_LEFT, 0, unitX, y + Scaled(3), Scaled(40), line);
        }
    };
    spin(kScanThread, ui::kScanThreadLabel, nullptr);
    y += row;
    spin(kIPTimeout, ui::kIPTimeoutLabel, ui::kMillisecondsUnit);
    y += row;
    spin(kPortTimeout, ui::kPortTimeoutLabel, ui::kMillisecondsUnit);
    y += row;
    MakeChild(d, L"BUTTON", ui::kOnlyScanIPBox, WS_TABSTOP | BS_AUTOCHECKBOX, kOnlyScanIP,
              margin + Scaled(12), y, width - 2 * margin - Scaled(24), line);
    // Kept for the settings record; never shown.
    HWND hidden = MakeChild(d, L"BUTTON", ui::kShowDeadHostBox, BS_AUTOCHECKBOX, kShowDeadHost,
                            margin + Scaled(12), y, Scaled(10), line);
    ShowWindow(hidden, SW_HIDE);
    y += row;
    MakeChild(d, L"BUTTON", ui::kAutoRefreshBox, WS_TABSTOP | BS_AUTOCHECKBOX, kAutoRefresh,
              margin + Scaled(12), y, labelWidth, line);
    {
        // The minutes field stands beside its box, with its unit after it.
        HWND edit = MakeChild(d, L"EDIT", "", WS_TABSTOP | ES_NUMBER | ES_RIGHT, kAutoTime, fieldX,
                              y, fieldWidth, line, WS_EX_CLIENTEDGE);
        HWND updown = MakeChild(d, UPDOWN_CLASSW, "",
                                UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                kAutoTime + kUpDownOffset);
        SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
        SendMessageW(updown, UDM_SETRANGE32, 1, 100);
        MakeChild(d, L"STATIC", ui::kMinutesUnit, SS_LEFT, 0, unitX, y + Scaled(3), Scaled(40),
                  line);
    }

    // The port scan.
    const int portsTop = scanTop + scanHeight + Scaled(8);
    const int button = Scaled(24);
    const int portsHeight = Scaled(16) + line + Scaled(6) + line + Scaled(8) + button + Scaled(10);
    MakeChild(d, L"BUTTON", "", BS_GROUPBOX, 0, margin, portsTop, width - 2 * margin, portsHeight);
    y = portsTop + Scaled(16);
    MakeChild(d, L"BUTTON", ui::kScanPortBox, WS_TABSTOP | BS_AUTOCHECKBOX, kScanPort,
              margin + Scaled(12), y, width - 2 * margin - Scaled(24), line);
    y += line + Scaled(6);
    HWND port = MakeChild(d, L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, kPort, margin + Scaled(12),
                          y, width - 2 * margin - Scaled(24), line, WS_EX_CLIENTEDGE);
    // The field holds a stored list whole, however long; the scan's bound is checked on OK.
    SendMessageW(port, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    y += line + Scaled(8);
    const int detailsWidth = TextWidth(d, ui::kShowPortDetailsButton) + Scaled(24);
    MakeChild(d, L"BUTTON", ui::kShowPortDetailsButton, WS_TABSTOP | BS_PUSHBUTTON,
              kShowPortDetails, width - margin - Scaled(12) - detailsWidth, y, detailsWidth,
              button);

    // The dialog's buttons along the bottom: Default at the left, OK and Cancel at the right.
    const int height = Scaled(318);
    const int buttonWidth = Scaled(75);
    const int buttonY = height - margin - button;
    MakeChild(d, L"BUTTON", ui::kDefaultButton, WS_TABSTOP | BS_PUSHBUTTON, kDefault, margin,
              buttonY, buttonWidth, button);
    MakeChild(d, L"BUTTON", ui::kOkButton, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
              width - margin - 2 * buttonWidth - Scaled(6), buttonY, buttonWidth, button);
    MakeChild(d, L"BUTTON", ui::kCancelButton, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
              width - margin - buttonWidth, buttonY, buttonWidth, button);

    Fill(settings_);
    SizeClientAndCentre(d, owner_, width, height);
    SetFocus(Item(kScanThread));
    SendMessageW(Item(kScanThread), EM_SETSEL, 0, -1);
}

void TfrmOptions::SetSpin(int id, int value) {
    const TSpin& limits = SpinOf(id);
    // Spin fields hold their values within their limits.
    SendMessageW(Item(id + kUpDownOffset), UDM_SETPOS32, 0,
                 std::clamp(value, limits.Minimum, limits.Maximum));
}

int TfrmOptions::SpinValue(int id) const {
    const TSpin& limits = SpinOf(id);
    const std::string text = WindowText(Item(id));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        BOOL failed = FALSE;
        value = static_cast<int>(SendMessageW(Item(id + kUpDownOffset), UDM_GETPOS32, 0,
                                              reinterpret_cast<LPARAM>(&failed)));
        if (failed) value = limits.Minimum;
    }
    return std::clamp(value, limits.Minimum, limits.Maximum);
}

void TfrmOptions::SetCheck(int id, bool on) {
    SendMessageW(Item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TfrmOptions::Checked(int id) const {
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TfrmOptions::Fill(const TOptionsSetting& values) {
    SetSpin(kScanThread, values.ScanThread);
    SetSpin(kIPTimeout, values.IPTimeout);
    SetSpin(kPortTimeout, values.PortTimeout);
    SetCheck(kOnlyScanIP, values.OnlyScanIP);
    SetCheck(kShowDeadHost, values.ShowDeadRows);
    SetCheck(kAutoRefresh, values.AutoRefresh);
    SetSpin(kAutoTime, values.AutoTime);
    SetCheck(kScanPort, values.ScanPort);
    SetWindowTextUtf8(Item(kPort), values.PortList);
}

bool TfrmOptions::Command(int id, int code) {
    if (id == kDefault && code == BN_CLICKED) {
        TOptionsSetting defaults;
        // The hidden "Display dead hosts" box is cleared too; the settings follow only on OK.
        defaults.ShowDeadRows = false;
        Fill(defaults);
        return true;
    }
    if (id == kShowPortDetails && code == BN_CLICKED) {
        const std::string page = ui::PortDetailsAddress();
        if (!desktop_.OpenWebPage(dialog_, page))
            desktop_.ShowError(dialog_, ui::NoBrowserText(page));
        return true;
    }
    for (const TSpin& spin : kSpins) {
        // A number typed beyond the limits is brought back within them as the field is left.
        if (id == spin.Id && code == EN_KILLFOCUS) {
            SetSpin(id, SpinValue(id));
            return true;
        }
    }
    return false;
}

bool TfrmOptions::Accept() {
    // A port list the scan would refuse keeps the dialog open, nothing taken over.
    const std::string portList = WindowText(Item(kPort));
    const std::string portProblem = PortListProblem(portList);
    if (!portProblem.empty()) {
        desktop_.ShowError(dialog_, portProblem);
        SetFocus(Item(kPort));
        return false;
    }
    settings_.ScanThread = SpinValue(kScanThread);
    settings_.IPTimeout = SpinValue(kIPTimeout);
    settings_.PortTimeout = SpinValue(kPortTimeout);
    settings_.OnlyScanIP = Checked(kOnlyScanIP);
    settings_.ShowDeadRows = Checked(kShowDeadHost);
    settings_.AutoRefresh = Checked(kAutoRefresh);
    settings_.AutoTime = SpinValue(kAutoTime);
    settings_.ScanPort = Checked(kScanPort);
    settings_.PortList = portList;
    try {
        SaveSettings(settings_, settingsPath_);
    } catch (const EFileError& error) {
        // The settings apply to this session all the same.
        desktop_.ShowError(dialog_, error.what());
    }
    return true;
}

}  // namespace hsweep::win32
