// TfrmAbout: the program's name, version, maker and web address.
#pragma once

#include <QDialog>

namespace hsweep::gui {

class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

}  // namespace hsweep::gui
