#include "ip_edit_win32.h"

#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <algorithm>

#include "window_kit_win32.h"

namespace hsweep::win32 {
namespace {

constexpr const wchar_t* kPanelClass = L"HostsweepIPEdit";
constexpr UINT_PTR kFieldSubclass = 1;

void RegisterPanelClass(WNDPROC proc) {
    static const bool registered = [proc] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof(kind);
        kind.lpfnWndProc = proc;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32513));  // IDC_IBEAM
        kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        kind.lpszClassName = kPanelClass;
        return RegisterClassExW(&kind) != 0;
    }();
    (void)registered;
}

int FieldWidth(HWND window) {
    return TextWidth(window, "255") + Scaled(8);
}

int DotWidth(HWND window) {
    return TextWidth(window, ".") + Scaled(2);
}

}  // namespace

ui::TIPKey ClassifyKey(WPARAM virtualKey, bool control) {
    const auto key = static_cast<int>(virtualKey);
    if (key == VK_RETURN) return ui::TIPKey::Enter;
    if (control) return ui::TIPKey::Control;  // Ctrl+C, Ctrl+V, Ctrl+A: the edit's own
    if (key == VK_OEM_PERIOD || key == VK_DECIMAL || key == VK_SPACE) return ui::TIPKey::Separator;
    if (key == VK_LEFT) return ui::TIPKey::Left;
    if (key == VK_RIGHT) return ui::TIPKey::Right;
    if (key >= '0' && key <= '9') return ui::TIPKey::Digit;
    // Page keys, Home, End, Up, Down, Insert, letters, keypad digits and the function keys.
    if ((key >= 33 && key <= 47 && key != VK_DELETE) || (key >= 58 && key <= 126))
        return ui::TIPKey::Refused;
    if (key == VK_BACK || key == VK_DELETE || key == VK_TAB || key == VK_ESCAPE ||
        key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return ui::TIPKey::Control;
    return ui::TIPKey::Other;
}

SIZE TRIPEdit::PreferredSize(HWND parent) {
    const int edge = 2 * GetSystemMetrics(SM_CXEDGE);
    const int width = 2 * Scaled(3) + 4 * FieldWidth(parent) + 3 * DotWidth(parent) + edge;
    const int height = TextHeight(parent) + Scaled(6) + edge;
    return {std::max<LONG>(width, Scaled(120)), std::max<LONG>(height, Scaled(20))};
}

TRIPEdit::TRIPEdit(HWND parent, int id, int x, int y) {
    RegisterPanelClass(&TRIPEdit::PanelProc);
    const SIZE size = PreferredSize(parent);
    panel_ = CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, kPanelClass, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, x, y, size.cx, size.cy,
                             parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), this);
    for (int k = 1; k <= 4; ++k) {
        HWND field = MakeChild(panel_, L"EDIT", "0", WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL, k);
        SendMessageW(field, EM_SETLIMITTEXT, 3, 0);
        SetWindowSubclass(field, &TRIPEdit::FieldProc, kFieldSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
        fields_[k - 1] = field;
    }
    for (auto& dot : dots_) dot = MakeChild(panel_, L"STATIC", ".", SS_CENTER, 0);
    Layout();
}

TRIPEdit::~TRIPEdit() {
    for (HWND field : fields_) {
        if (IsWindow(field)) RemoveWindowSubclass(field, &TRIPEdit::FieldProc, kFieldSubclass);
    }
    if (IsWindow(panel_)) {
        SetWindowLongPtrW(panel_, GWLP_USERDATA, 0);
        DestroyWindow(panel_);
    }
}

void TRIPEdit::Move(int x, int y) {
    SetWindowPos(panel_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TRIPEdit::Layout() {
    RECT inside{};
    GetClientRect(panel_, &inside);
    const int field = FieldWidth(panel_);
    const int dot = DotWidth(panel_);
    const int height = TextHeight(panel_);
    const int top = std::max(0, (static_cast<int>(inside.bottom) - height) / 2);
    int x = Scaled(3);
    for (int k = 0; k < 4; ++k) {
        MoveWindow(fields_[k], x, top, field, height, FALSE);
        x += field;
        if (k < 3) {
            MoveWindow(dots_[k], x, top, dot, height, FALSE);
            x += dot;
        }
    }
}

std::string TRIPEdit::IPString() const {
    std::string text;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) text += '.';
        text += WindowText(fields_[k]);
    }
    return text;
}

void TRIPEdit::SetIPString(const std::string& text) {
    const std::array<int, 4> octets = ui::TIPEntryLogic::OctetsOf(text);
    for (int k = 1; k <= 4; ++k) SetIPSec(k, octets[k - 1]);
}

void TRIPEdit::SetIPSec(int k, int value) {
    SetFieldText(k, std::to_string(std::min(value, 255)));
}

void TRIPEdit::SetFieldText(int k, const std::string& text) {
    setting_ = true;
    SetWindowTextUtf8(fields_[k - 1], text);
    setting_ = false;
}

void TRIPEdit::SetWholeEnabled(bool enabled) {
    EnableWindow(panel_, enabled);
    for (HWND field : fields_) EnableWindow(field, enabled);
    InvalidateRect(panel_, nullptr, TRUE);
}

bool TRIPEdit::WholeEnabled() const {
    return IsWindowEnabled(panel_) != FALSE;
}

void TRIPEdit::FocusField(int k) {
    SetFocus(fields_[k - 1]);
    SendMessageW(fields_[k - 1], EM_SETSEL, 0, -1);
}

void TRIPEdit::Beep() {
    ++beeps_;
    MessageBeep(MB_OK);
}

void TRIPEdit::Apply(int k, const ui::TIPAction& action) {
    if (action.SelectAll) SendMessageW(fields_[k - 1], EM_SETSEL, 0, -1);
    if (action.Beep) Beep();
    if (action.Focus != 0) FocusField(action.Focus);
    if (action.Submit && OnSubmit) OnSubmit();
}

void TRIPEdit::Paste(int k) {
    std::string clipboard;
    if (OpenClipboard(fields_[k - 1])) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                clipboard = Utf8(text);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    const ui::TIPPaste paste = ui::TIPEntryLogic::Paste(clipboard);
    switch (paste.Kind) {
        case ui::TIPPaste::TKind::Nothing:
            return;
        case ui::TIPPaste::TKind::Octet:
            SendMessageW(fields_[k - 1], EM_REPLACESEL, TRUE,
                         reinterpret_cast<LPARAM>(Wide(paste.Octet).c_str()));
            return;
        case ui::TIPPaste::TKind::Whole:
            for (int octet = 1; octet <= 4; ++octet) SetFieldText(octet, paste.Octets[octet - 1]);
            return;
    }
}

LRESULT CALLBACK TRIPEdit::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TRIPEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            // A change the user made (typing, deleting) in an octet field.
            if (self && HIWORD(wParam) == EN_CHANGE && !self->setting_) {
                const int k = LOWORD(wParam);
                if (k >= 1 && k <= 4) {
                    self->Apply(k, self->logic_.TextChanged(k, WindowText(self->Field(k))));
                }
            }
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            // White like the fields while enabled; the dialog's face when the whole is off.
            const bool enabled = IsWindowEnabled(window) != FALSE;
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            return reinterpret_cast<LRESULT>(
                GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
        }
        case WM_ERASEBKGND: {
            RECT all{};
            GetClientRect(window, &all);
            FillRect(reinterpret_cast<HDC>(wParam), &all,
                     GetSysColorBrush(IsWindowEnabled(window) ? COLOR_WINDOW : COLOR_BTNFACE));
            return 1;
        }
        case WM_LBUTTONDOWN:
            // A click between the fields goes to the first one.
            if (self) self->FocusField(1);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TRIPEdit::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR self) {
    auto* edit = reinterpret_cast<TRIPEdit*>(self);
    for (int k = 1; k <= 4; ++k) {
        if (edit->fields_[k - 1] == window)
            return edit->FieldMessage(k, window, message, wParam, lParam);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT TRIPEdit::FieldMessage(int k, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Enter belongs to the field (it submits), not to the dialog's navigation.
            LRESULT code = DefSubclassProc(window, message, wParam, lParam);
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN: {
            dropChar_ = false;
            const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
            const ui::TIPKey key = ClassifyKey(wParam, control);
            const ui::TIPAction action = logic_.KeyDown(k, key, WindowText(window));
            if (action.Handled || action.Submit) {
                dropChar_ = true;
                Apply(k, action);
                return 0;
            }
            break;
        }
        case WM_CHAR: {
            if (dropChar_) {
                dropChar_ = false;
                return 0;
            }
            const auto typed = static_cast<wchar_t>(wParam);
            if (typed == 0x16) {  // Ctrl+V
                Paste(k);
                return 0;
            }
            // Digits and control characters (Backspace, Ctrl+C, ...) only.
            if (typed >= L'0' && typed <= L'9') break;
            if (typed < 0x20 && typed != L'\r' && typed != L'\n') break;
            return 0;
        }
        case WM_PASTE:
            Paste(k);
            return 0;
        case WM_SETFOCUS: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            if (logic_.FocusEntered(k).SelectAll) SendMessageW(window, EM_SETSEL, 0, -1);
            return result;
        }
        case WM_LBUTTONDOWN: {
            // A click that brings the focus selects the octet, ready to be typed over.
            const bool hadFocus = GetFocus() == window;
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            if (!hadFocus) SendMessageW(window, EM_SETSEL, 0, -1);
            return result;
        }
        case WM_KILLFOCUS: {
            const std::string text = WindowText(window);
            const std::string kept = ui::TIPEntryLogic::TextOnExit(text);
            if (kept != text) SetFieldText(k, kept);
            break;
        }
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace hsweep::win32
