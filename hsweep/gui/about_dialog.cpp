#include "about_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app_images.h"
#include "web_links.h"
#include "window_texts.h"

namespace hsweep::gui {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(ui::kAboutTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* banner = new QLabel(this);
    banner->setObjectName("imgBanner");

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    auto* product = new QLabel(ui::kProductName, this);
    product->setObjectName("lbProduct");
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    product->setFont(bold);
    auto* version = new QLabel(ui::kVersionLine, this);
    version->setObjectName("lbVersion");
    auto* contact = new QLabel(MakerContactLine(), this);
    contact->setObjectName("lbContact");
    auto* web = new QLabel(this);
    web->setObjectName("lbWebAddress");
    web->setText(QString("<a href=\"%1\">%1</a>").arg(HomePageAddress().toHtmlEscaped()));
    web->setTextFormat(Qt::RichText);
    web->setCursor(Qt::PointingHandCursor);
    connect(web, &QLabel::linkActivated, this,
            [this] { OpenProductPage(this, HomePageAddress()); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(version);
    texts->addWidget(contact);
    texts->addWidget(web);
    auto* body = new QHBoxLayout;
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(texts, 1);

    auto* bOK = new QPushButton(ui::kOkButton, this);
    bOK->setObjectName("bOK");
    bOK->setDefault(true);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // The banner spans the dialog from margin to margin.
    const QMargins margins = layout->contentsMargins();
    const int width = std::max(layout->sizeHint().width(), 320 + margins.left() + margins.right());
    banner->setPixmap(AboutBanner(QSize(width - margins.left() - margins.right(), 64)));
    setFixedSize(sizeHint().expandedTo(QSize(width, 0)));
}

}  // namespace hsweep::gui
