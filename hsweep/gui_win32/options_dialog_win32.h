// TfrmOptions on Windows: the numeric fields with up-down controls, the check boxes, the port
// list, "&Show Port Details", "&Default", "&OK" (checks the port list, takes the values over
// and saves the settings) and "&Cancel".
#pragma once

#include <string>

#include "desktop_win32.h"
#include "dialog_frame_win32.h"
#include "options_setting.h"

namespace hsweep::win32 {

class TfrmOptions : public TDialogFrame {
  public:
    TfrmOptions(TOptionsSetting& settings, std::string settingsPath, TDesktop& desktop);
    // IDOK when the settings were taken over (and saved).
    INT_PTR Run(HWND owner);
    int IdOf(const std::string& name) const override;

    // The value a numeric field holds now, within its limits.
    int SpinValue(int id) const;

  protected:
    void Build() override;
    bool Command(int id, int code) override;
    bool Accept() override;

  private:
    void Fill(const TOptionsSetting& values);
    void SetSpin(int id, int value);
    void SetCheck(int id, bool on);
    bool Checked(int id) const;

    TOptionsSetting& settings_;
    std::string settingsPath_;
    TDesktop& desktop_;
};

}  // namespace hsweep::win32
