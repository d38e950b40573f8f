// One octet field of the IP address entry field: at most three digits, centred. It sorts each
// key into the classes of the entry's key logic (ui::TIPKey) and lets its owner decide; the
// owner also decides what a paste does and what the field keeps when it loses the focus.
#pragma once

#include <QLineEdit>
#include <functional>

#include "ip_entry.h"

namespace hsweep::gui {

class TIPMaskEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TIPMaskEdit(QWidget* parent = nullptr);

    // The owner's handling of a key; returns true when the key is used up.
    std::function<bool(ui::TIPKey key)> OnKey;
    // The field took the focus.
    std::function<void(Qt::FocusReason reason)> OnFocusIn;
    // A paste of this text (the clipboard's, or the selection's on a middle click).
    std::function<void(const QString& text)> OnPaste;

    // Pastes the clipboard through the owner's check.
    void CheckedPaste();
    void Beep();

    bool IsValid() const { return ui::TIPEntryLogic::IsValidOctet(text().toStdString()); }
    static ui::TIPKey Classify(const QKeyEvent& event);

  signals:
    void Beeped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace hsweep::gui
