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
        // Keypad digits and operators; the keypad's arrows and Delete keep their meaning.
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

bool IsTreatedAsRight(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Period || key == Qt::Key_Space) return true;
    // Some layouts give the keypad's decimal key as a comma.
    return key == Qt::Key_Comma && (event.modifiers() & Qt::KeypadModifier);
}

}  // namespace

bool IsPasteableOctet(const QString& clipboardText) {
    const QString head = clipboardText.left(3);
    if (head.isEmpty()) return false;
    for (const QChar c : head) {
        if (c < u'0' || c > u'9') return false;
    }
    return head.toInt() <= 255;
}

TIPMaskEdit::TIPMaskEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(3);
    setText("0");
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(false);
    setFont(QFont("Verdana", 9));
}

bool TIPMaskEdit::IsValidOctetText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return true;
    bool number = false;
    const int value = trimmed.toInt(&number);
    return number && value >= 0 && value < 256;
}

void TIPMaskEdit::Beep() {
    QApplication::beep();
    emit Beeped();
}

void TIPMaskEdit::Arrow(bool right) {
    if (OnArrow && OnArrow(right)) return;
    if (right) {
        cursorForward(false);
    } else {
        cursorBackward(false);
    }
}

void TIPMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (IsTreatedAsRight(*event)) {
        Arrow(true);
        return;
    }
    if (IsRefusedKey(*event)) {
        Beep();
        return;
    }
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        Arrow(event->key() == Qt::Key_Right);
        return;
    }
    // Typed characters: digits and control characters only; others are dropped quietly.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(typed.at(0) >= u'0' && typed.at(0) <= u'9')) {
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TIPMaskEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu or another program taking the focus does not leave the field.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaves && !IsValid()) setText("255");
    if (leaves && text().trimmed().isEmpty()) setText("0");
    QLineEdit::focusOutEvent(event);
    update();
}

void TIPMaskEdit::CheckedPaste() {
    if (isReadOnly()) return;
    if (IsPasteableOctet(QApplication::clipboard()->text())) paste();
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
        const QString selection = QApplication::clipboard()->text(QClipboard::Selection);
        if (IsPasteableOctet(selection)) insert(selection.left(3));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace hsweep::gui
