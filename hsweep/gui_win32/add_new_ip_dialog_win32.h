// TfrmAddNewIP on Windows: "IP Address" and one IP address field, "&OK" and "&Cancel". OK
// ignores 0.0.0.0 and refuses an address the list holds already; the dialog then stays open.
#pragma once

#include <memory>
#include <string>

#include "desktop_win32.h"
#include "dialog_frame_win32.h"
#include "host_list.h"
#include "ip_edit_win32.h"

namespace hsweep::win32 {

class TfrmAddNewIP : public TDialogFrame {
  public:
    TfrmAddNewIP(const THostList& list, std::string preset, TDesktop& desktop);
    INT_PTR Run(HWND owner);
    int IdOf(const std::string& name) const override;

    // The address entered (valid after Run returned IDOK).
    const std::string& Address() const { return address_; }
    TRIPEdit& Field() { return *reIP_; }

  protected:
    void Build() override;
    bool Accept() override;

  private:
    const THostList& list_;
    std::string preset_;
    TDesktop& desktop_;
    std::unique_ptr<TRIPEdit> reIP_;
    std::string address_;
};

}  // namespace hsweep::win32
