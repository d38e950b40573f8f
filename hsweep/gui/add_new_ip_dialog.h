// TfrmAddNewIP: asks for one address to append to the custom list. OK closes the dialog only
// for an address that is not 0.0.0.0 and not in the list yet.
#pragma once

#include <QDialog>

#include "host_list.h"

namespace hsweep::gui {

class TRIPEdit;

class TfrmAddNewIP : public QDialog {
    Q_OBJECT
  public:
    TfrmAddNewIP(const THostList& list, const QString& preset, QWidget* parent = nullptr);
    QString Address() const;

  private:
    void Ok();

    const THostList& list_;
    TRIPEdit* reIP_;
};

}  // namespace hsweep::gui
