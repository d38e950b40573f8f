// TfrmOptions: the scan settings. OK copies the controls into the settings and saves them;
// Default resets the controls only.
#pragma once

#include <QDialog>
#include <string>

#include "options_setting.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace hsweep::gui {

class TfrmOptions : public QDialog {
    Q_OBJECT
  public:
    // settingsPath: where OK saves the settings.
    TfrmOptions(TOptionsSetting& settings, std::string settingsPath, QWidget* parent = nullptr);

  private:
    void Fill(const TOptionsSetting& values);
    void Default();
    void Ok();

    TOptionsSetting& settings_;
    std::string settingsPath_;
    QSpinBox* seScanThread_;
    QSpinBox* seIPTimeout_;
    QSpinBox* sePortTimeout_;
    QCheckBox* cbOnlyScanIP_;
    QCheckBox* cbShowDeadHost_;
    QCheckBox* cbAutoRefresh_;
    QSpinBox* seAutoTime_;
    QCheckBox* cbArpDiscovery_;
    QCheckBox* cbScanPort_;
    QLineEdit* ePort_;
};

}  // namespace hsweep::gui
