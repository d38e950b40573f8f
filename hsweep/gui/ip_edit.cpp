#include "ip_edit.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include "ip_helpers.h"

namespace hsweep::gui {

TRIPEdit::TRIPEdit(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);
    for (int k = 1; k <= 4; ++k) {
        auto* field = new TIPMaskEdit(this);
        field->setObjectName(QString("inRIP%1").arg(k));
        fields_[k - 1] = field;
        field->OnKey = [this, k](ui::TIPKey key) { return Key(k, key); };
        field->OnFocusIn = [this, k](Qt::FocusReason reason) { FocusEntered(k, reason); };
        field->OnPaste = [this, k](const QString& text) { Paste(k, text); };
        connect(field, &QLineEdit::textEdited, this, [this, k] { Changed(k); });
        connect(field, &QLineEdit::editingFinished, this, &TRIPEdit::RefreshStoredText);
    }
    for (auto& dot : dots_) {
        dot = new QLabel(".", this);
        dot->setFont(QFont("FixedSys", 9));
        dot->setAlignment(Qt::AlignCenter);
    }
    // Tab moves through the octets in order.
    for (int k = 1; k < 4; ++k) setTabOrder(fields_[k - 1], fields_[k]);
    setFocusProxy(fields_[0]);
    resize(120, 20);
    RefreshStoredText();
}

TRIPEdit::~TRIPEdit() {
    // The fields go later, with the base widget, and the focused one then reports "editing
    // finished" as it loses the focus: nothing of that may reach this edit any more.
    for (auto* field : fields_) {
        field->disconnect(this);
        field->OnKey = nullptr;
        field->OnFocusIn = nullptr;
        field->OnPaste = nullptr;
    }
}

namespace {

// The panel's border and the gap before the first field.
constexpr int kInset = 3;

}  // namespace

int TRIPEdit::DotWidth() const {
    return dots_[0]->fontMetrics().horizontalAdvance('.') + 4;
}

QSize TRIPEdit::sizeHint() const {
    const QFontMetrics digits = fields_[0]->fontMetrics();
    // A frameless line edit keeps a margin of a few pixels on each side of its text.
    const int field = digits.horizontalAdvance("255") + 8;
    const int width = 2 * kInset + 4 * (field + DotWidth());
    const int height = std::max(digits.height(), dots_[0]->fontMetrics().height()) + 6;
    return QSize(width, height).expandedTo(QSize(120, 20));
}

void TRIPEdit::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width(), h = height();
    const int step = (w - 2 * kInset) / 4;
    // The dot takes what it needs; the field takes the rest of its quarter.
    const int fieldWidth = std::max(step - std::min(DotWidth(), step / 3), 8);
    for (int k = 0; k < 4; ++k) fields_[k]->setGeometry(kInset + k * step, 2, fieldWidth, h - 4);
    for (int k = 0; k < 3; ++k) {
        dots_[k]->setGeometry(kInset + k * step + fieldWidth, 2, step - fieldWidth, h - 4);
    }
}

QString TRIPEdit::IPString() const {
    QStringList parts;
    for (const auto* field : fields_) parts << field->text();
    return parts.join('.');
}

void TRIPEdit::SetIPString(const QString& text) {
    const std::array<int, 4> octets = ui::TIPEntryLogic::OctetsOf(text.toStdString());
    for (int k = 1; k <= 4; ++k) SetIPSec(k, octets[k - 1]);
    stored_ = text;
}

int TRIPEdit::IPSec(int k) const {
    return fields_[k - 1]->text().trimmed().toInt();
}

void TRIPEdit::SetIPSec(int k, int value) {
    fields_[k - 1]->setText(QString::number(std::min(value, 255)));
}

void TRIPEdit::SetWholeEnabled(bool enabled) {
    setEnabled(enabled);
    for (auto* field : fields_) field->setEnabled(enabled);
}

void TRIPEdit::FocusField(int k) {
    // The field selects its text as it takes the focus (FocusEntered).
    fields_[k - 1]->setFocus(Qt::TabFocusReason);
    fields_[k - 1]->selectAll();
}

void TRIPEdit::Apply(int k, const ui::TIPAction& action) {
    TIPMaskEdit* field = fields_[k - 1];
    if (action.SelectAll) field->selectAll();
    if (action.Beep) field->Beep();
    if (action.Focus != 0) FocusField(action.Focus);
    if (action.Submit) emit Submitted();
}

bool TRIPEdit::Key(int k, ui::TIPKey key) {
    const ui::TIPAction action = logic_.KeyDown(k, key, fields_[k - 1]->text().toStdString());
    Apply(k, action);
    // Enter goes on to the form, whose default button may take it.
    if (action.Submit) return false;
    if (!action.Handled) RefreshStoredText();
    return action.Handled;
}

void TRIPEdit::Changed(int k) {
    Apply(k, logic_.TextChanged(k, fields_[k - 1]->text().toStdString()));
    RefreshStoredText();
}

void TRIPEdit::FocusEntered(int k, Qt::FocusReason reason) {
    if (!logic_.FocusEntered(k).SelectAll) return;
    fields_[k - 1]->selectAll();
    if (reason != Qt::MouseFocusReason) return;
    // A mouse press places the caret after the focus has come: select once it has.
    QPointer<TIPMaskEdit> field = fields_[k - 1];
    QTimer::singleShot(0, field, [field] {
        if (field && field->hasFocus()) field->selectAll();
    });
}

void TRIPEdit::Paste(int k, const QString& text) {
    const ui::TIPPaste paste = ui::TIPEntryLogic::Paste(text.toStdString());
    switch (paste.Kind) {
        case ui::TIPPaste::TKind::Nothing:
            return;
        case ui::TIPPaste::TKind::Octet:
            fields_[k - 1]->insert(QString::fromStdString(paste.Octet));
            break;
        case ui::TIPPaste::TKind::Whole:
            for (int octet = 1; octet <= 4; ++octet) {
                fields_[octet - 1]->setText(QString::fromStdString(paste.Octets[octet - 1]));
            }
            break;
    }
    RefreshStoredText();
}

void TRIPEdit::RefreshStoredText() {
    QStringList parts;
    for (const auto* field : fields_) {
        const QString text = field->text().trimmed();
        parts << (text.isEmpty() ? QString("0") : text);
    }
    stored_ = parts.join('.');
}

}  // namespace hsweep::gui
