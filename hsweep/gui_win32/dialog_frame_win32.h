// A modal dialog of the window, built in code: the frame comes from a template made in memory
// (a dialog frame with the title), the controls are made as the dialog opens, so that every
// caption comes from the shared texts. Esc and the Cancel button (IDCANCEL) close it; the OK
// button (IDOK) asks Accept first.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace hsweep::win32 {

class TDialogFrame {
  public:
    virtual ~TDialogFrame() = default;
    // Shows the dialog and returns when it is closed: IDOK or IDCANCEL.
    INT_PTR Run(HWND owner, const std::string& title);
    HWND Handle() const { return dialog_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    // Called with every dialog of the program once it shows (for tests that drive dialogs).
    static std::function<void(TDialogFrame&)>& ShownHook();
    // The dialog's control names ("seScanThread") to their ids, as tests find them.
    virtual int IdOf(const std::string& name) const = 0;

  protected:
    // Makes the controls and sizes the dialog (SizeClientAndCentre).
    virtual void Build() = 0;
    // A command of a control other than OK and Cancel; true when it was handled.
    virtual bool Command(int /*id*/, int /*code*/) { return false; }
    // OK was pressed: false keeps the dialog open.
    virtual bool Accept() { return true; }
    // Other messages (WM_NOTIFY, WM_DRAWITEM, ...); true when handled, *result the answer.
    virtual bool Message(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                         INT_PTR* /*result*/) {
        return false;
    }

    HWND owner_ = nullptr;
    HWND dialog_ = nullptr;

  private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace hsweep::win32
