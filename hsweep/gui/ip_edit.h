// TRIPEdit: the IP address entry field. Four octet fields separated by dots on a sunken panel;
// the caret moves from octet to octet as the user types, every octet stays within 0..255, and
// the whole address is read and written as dotted text (IPString). What a key, a typed change,
// a focus or a paste does is decided by ui::TIPEntryLogic; this class carries it out.
#pragma once

#include <QFrame>
#include <QLabel>
#include <array>

#include "ip_entry.h"
#include "ip_mask_edit.h"

namespace hsweep::gui {

class TRIPEdit : public QFrame {
    Q_OBJECT
  public:
    explicit TRIPEdit(QWidget* parent = nullptr);
    ~TRIPEdit() override;

    // The four fields' texts joined with "." as they stand.
    QString IPString() const;
    // Up to four parts (a missing part is 0), each a decimal number kept to its low 8 bits.
    // A part that is not a number throws EConvertError and changes nothing.
    void SetIPString(const QString& text);

    // Octet k (1..4): reading parses the field (an empty field reads 0); writing shows
    // min(value, 255).
    int IPSec(int k) const;
    void SetIPSec(int k, int value);

    bool WholeEnabled() const { return isEnabled(); }
    void SetWholeEnabled(bool enabled);

    TIPMaskEdit* Field(int k) const { return fields_[k - 1]; }
    // The address as last refreshed after an edit, blank octets as "0".
    const QString& StoredText() const { return stored_; }

    // Wide enough for "255.255.255.255" in the fields' font with the dots clear of the digits,
    // and never below the classic 120 x 20.
    QSize sizeHint() const override;

  signals:
    // Enter or the keypad's Enter in one of the fields; the key then goes on to the form.
    void Submitted();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Room for a dot label between two fields.
    int DotWidth() const;
    void FocusField(int k);
    bool Key(int k, ui::TIPKey key);
    void Changed(int k);
    void FocusEntered(int k, Qt::FocusReason reason);
    void Paste(int k, const QString& text);
    void Apply(int k, const ui::TIPAction& action);
    void RefreshStoredText();

    std::array<TIPMaskEdit*, 4> fields_{};
    std::array<QLabel*, 3> dots_{};
    QString stored_;
    ui::TIPEntryLogic logic_;
};

}  // namespace hsweep::gui
