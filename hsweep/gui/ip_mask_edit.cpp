#include "ip_mask_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace hsweep::gui {
namespace {

// Keys of the ranges the field refuses, as the key codes of the system the control comes from
// number them: 33..47 (page, home, end, up, down, insert, print, help and the like; Left,
// Right and Delete excepted) and 58..126 (letters, the system keys, every keypad key, F1..F15).
// The check is made on the key, so Ctrl+V and Shift+Insert are refused too; pasting goes
// through the context menu.
bool IsRefusedKey(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        // Keypad digits and operators; the keypad's arrows, Delete and Enter keep their meaning.
        return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Asterisk ||
               key == Qt::Key_Plus || key == Qt::Key_Minus || key == Qt::Key_Slash;
    }
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Select:
        case Qt::Key_Print:
        case Qt::Key_Execute:
        case Qt::Key_Insert:
        case Qt::Key_Help:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Menu:
        case Qt::Key_Sleep:
            return true;
        default:
            break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return true;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F15) return true;
    return false;
}

bool IsSeparator(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Period || key == Qt::Key_Space) return true;
    // Some layouts give the keypad's decimal key as a comma.
    return key == Qt::Key_Comma && (event.modifiers() & Qt::KeypadModifier);
}

}  // namespace

TIPMaskEdit::TIPMaskEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(3);
    setText("0");
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(false);
    setFont(QFont("Verdana", 9));
}

ui::TIPKey TIPMaskEdit::Classify(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return ui::TIPKey::Enter;
    if (IsSeparator(event)) return ui::TIPKey::Separator;
    if (IsRefusedKey(event)) return ui::TIPKey::Refused;
    if (key == Qt::Key_Right) return ui::TIPKey::Right;
    if (key == Qt::Key_Left) return ui::TIPKey::Left;
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.at(0).isPrint()) return ui::TIPKey::Control;
    if (typed.at(0) >= u'0' && typed.at(0) <= u'9') return ui::TIPKey::Digit;
    return ui::TIPKey::Other;
}

void TIPMaskEdit::Beep() {
    QApplication::beep();
    emit Beeped();
}

void TIPMaskEdit::keyPressEvent(QKeyEvent* event) {
    const ui::TIPKey key = Classify(*event);
    if (OnKey && OnKey(key)) return;
    // Without an owner an Enter still goes up to the form.
    if (key == ui::TIPKey::Enter) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TIPMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (OnFocusIn) OnFocusIn(event->reason());
}

void TIPMaskEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu or another program taking the focus does not leave the field.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaves) {
        const QString kept =
            QString::fromStdString(ui::TIPEntryLogic::TextOnExit(text().toStdString()));
        if (kept != text()) setText(kept);
    }
    QLineEdit::focusOutEvent(event);
    update();
}

void TIPMaskEdit::CheckedPaste() {
    if (isReadOnly()) return;
    if (OnPaste) OnPaste(QApplication::clipboard()->text());
}

// The standard menu, with its Paste going through the check.
void TIPMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is known by its (translated) text, shortcut after a tab.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section('\t', 0, 0) == pasteText) {
            action->setObjectName("edit-paste");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TIPMaskEdit::CheckedPaste);
        }
    }
    menu->popup(event->globalPos());
}

// The middle button's paste of the selection is checked like any other.
void TIPMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        if (!isReadOnly() && OnPaste)
            OnPaste(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace hsweep::gui
