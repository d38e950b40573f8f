// One octet field of the IP address entry field: at most three digits, centred. It refuses the
// keys an address never needs (with a beep), drops typed characters other than digits, pastes
// only text that starts with an octet value, and mends its text when it loses the focus.
#pragma once

#include <QLineEdit>
#include <functional>

namespace hsweep::gui {

class TIPMaskEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TIPMaskEdit(QWidget* parent = nullptr);

    // The owner's move to a neighbour field on Left or Right; returns false when it did not
    // use the key, which then moves the caret as usual.
    std::function<bool(bool right)> OnArrow;

    // Pastes the clipboard when its first up to three characters read as 0..255; otherwise
    // nothing is pasted.
    void CheckedPaste();
    void Beep();

    // Empty counts as "0"; valid when the number is below 256.
    static bool IsValidOctetText(const QString& text);
    bool IsValid() const { return IsValidOctetText(text()); }

  signals:
    void Beeped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Arrow(bool right);
};

// The paste check: the first up to three characters are decimal digits of a value 0..255.
bool IsPasteableOctet(const QString& clipboardText);

}  // namespace hsweep::gui
