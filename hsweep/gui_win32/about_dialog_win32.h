// TfrmAbout on Windows: the banner, the program's icon, the product's name, version line and
// the maker's contact line, the home page as a link the browser opens, and "&OK".
#pragma once

#include <string>

#include "desktop_win32.h"
#include "dialog_frame_win32.h"

namespace hsweep::win32 {

class TfrmAbout : public TDialogFrame {
  public:
    explicit TfrmAbout(TDesktop& desktop) : desktop_(desktop) {}
    INT_PTR Run(HWND owner);
    int IdOf(const std::string& name) const override;

  protected:
    void Build() override;
    bool Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

  private:
    TDesktop& desktop_;
};

}  // namespace hsweep::win32
