#include "add_new_ip_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "add_new_ip.h"
#include "ip_edit.h"
#include "ip_helpers.h"
#include "user_prompts.h"
#include "window_texts.h"

namespace hsweep::gui {
namespace {

// The icon and the minimise, maximise and close buttons of a title bar.
constexpr int kTitleBarButtons = 140;

}  // namespace

TfrmAddNewIP::TfrmAddNewIP(const THostList& list, const QString& preset, QWidget* parent)
    : QDialog(parent), list_(list) {
    setObjectName("frmAddNewIP");
    setWindowTitle(ui::kAddNewIPTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    reIP_ = new TRIPEdit(group);
    reIP_->setObjectName("reIP");
    reIP_->setFixedSize(reIP_->sizeHint());
    row->addWidget(new QLabel(ui::kIPAddressLabel, group));
    row->addWidget(reIP_);
    row->addStretch();
    try {
        reIP_->SetIPString(preset);
    } catch (const EConvertError&) {
        // A start field with an empty octet: the dialog starts from 0.0.0.0.
    }

    auto* bOK = new QPushButton(ui::kOkButton, this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    auto* bCancel = new QPushButton(ui::kCancelButton, this);
    bCancel->setObjectName("bCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(bOK, &QPushButton::clicked, this, &TfrmAddNewIP::Ok);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Wide enough that the title bar shows the whole title with the program's name after it,
    // beside the frame's buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    const QString title = windowTitle() + QString::fromUtf8(" \u2014 ") + ui::kCaption;
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarButtons;
    setFixedSize(sizeHint().expandedTo(QSize(titleWidth, 0)));
    // The preset is selected, ready to be typed over.
    reIP_->Field(1)->setFocus(Qt::TabFocusReason);
}

QString TfrmAddNewIP::Address() const {
    return reIP_->IPString();
}

void TfrmAddNewIP::Ok() {
    switch (CheckNewAddress(list_, Address().toStdString())) {
        case TNewAddressCheck::Ignore:
            return;
        case TNewAddressCheck::Duplicate:
            Inform(this, kDuplicateAddressText);
            return;
        case TNewAddressCheck::Accept:
            accept();
            return;
    }
}

}  // namespace hsweep::gui
