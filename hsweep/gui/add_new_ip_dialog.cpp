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

namespace hsweep::gui {

TfrmAddNewIP::TfrmAddNewIP(const THostList& list, const QString& preset, QWidget* parent)
    : QDialog(parent), list_(list) {
    setObjectName("frmAddNewIP");
    setWindowTitle("Add New IP");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    reIP_ = new TRIPEdit(group);
    reIP_->setObjectName("reIP");
    reIP_->setFixedSize(120, 20);
    row->addWidget(new QLabel("IP Address", group));
    row->addWidget(reIP_);
    row->addStretch();
    try {
        reIP_->SetIPString(preset);
    } catch (const EConvertError&) {
        // A start field with an empty octet: the dialog starts from 0.0.0.0.
    }

    auto* bOK = new QPushButton("&OK", this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    auto* bCancel = new QPushButton("&Cancel", this);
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
    setFixedSize(sizeHint());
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
