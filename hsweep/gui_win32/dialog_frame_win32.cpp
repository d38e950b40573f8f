#include "dialog_frame_win32.h"

#include <vector>

#include "window_kit_win32.h"

namespace hsweep::win32 {
namespace {

constexpr UINT kShownMessage = WM_APP + 40;

// DLGTEMPLATE, no menu, the standard class, the title, then the font (DS_SETFONT); every
// field a WORD, the template DWORD-aligned.
std::vector<WORD> Template(const std::wstring& title) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* frame = reinterpret_cast<DLGTEMPLATE*>(words.data());
    frame->style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_3DLOOK;
    frame->dwExtendedStyle = WS_EX_CONTROLPARENT;
    frame->cdit = 0;
    frame->cx = 100;
    frame->cy = 50;
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    for (wchar_t c : title) words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    words.push_back(8);  // point size
    for (wchar_t c : std::wstring(L"MS Shell Dlg")) words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    return words;
}

}  // namespace

std::function<void(TDialogFrame&)>& TDialogFrame::ShownHook() {
    static std::function<void(TDialogFrame&)> hook;
    return hook;
}

INT_PTR TDialogFrame::Run(HWND owner, const std::string& title) {
    owner_ = owner;
    std::vector<WORD> words = Template(Wide(title));
    // The template lives in DWORD-aligned memory.
    std::vector<DWORD> aligned((words.size() + 1) / 2, 0);
    memcpy(aligned.data(), words.data(), words.size() * sizeof(WORD));
    const INT_PTR result = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(aligned.data()), owner,
        &TDialogFrame::Proc, reinterpret_cast<LPARAM>(this));
    dialog_ = nullptr;
    return result;
}

INT_PTR CALLBACK TDialogFrame::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<TDialogFrame*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        self->dialog_ = dialog;
        SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
        self->Build();
        PostMessageW(dialog, kShownMessage, 0, 0);
        // Build placed the focus where the user starts.
        return FALSE;
    }
    auto* self = reinterpret_cast<TDialogFrame*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self) return FALSE;
    switch (message) {
        case kShownMessage:
            // The dialog's loop shows it once no message waits; those who drive it see it now.
            if (ShownHook()) {
                if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOW);
                UpdateWindow(dialog);
                ShownHook()(*self);
            }
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id == IDOK) {
                if (self->Accept()) EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return self->Command(id, HIWORD(wParam)) ? TRUE : FALSE;
        }
        default: {
            INT_PTR result = 0;
            if (self->Message(message, wParam, lParam, &result)) {
                // Colour messages answer with their brush itself.
                if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return result;
                SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
                return TRUE;
            }
            return FALSE;
        }
    }
}

}  // namespace hsweep::win32
