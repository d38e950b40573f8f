#include "web_links.h"

#include <QDesktopServices>
#include <QUrl>

#include "user_prompts.h"
#include "web_pages.h"

namespace hsweep::gui {

QString HomePageAddress() {
    return QString::fromStdString(ui::HomePageAddress());
}

QString OnlineHelpAddress() {
    return QString::fromStdString(ui::OnlineHelpAddress());
}

QString PortDetailsAddress() {
    return QString::fromStdString(ui::PortDetailsAddress());
}

QString MakerContactLine() {
    return QString::fromStdString(ui::MakerContactLine());
}

bool IsAddressOrHostName(const QString& text) {
    return ui::IsAddressOrHostName(text.toStdString());
}

namespace {

void OpenInBrowser(QWidget* parent, const QString& address) {
    if (QDesktopServices::openUrl(QUrl(address))) return;
    ShowError(parent, QString::fromStdString(ui::NoBrowserText(address.toStdString())));
}

}  // namespace

bool OpenHostPage(QWidget* parent, const QString& address) {
    const auto page = ui::HostPageAddress(address.toStdString());
    if (!page) return false;
    OpenInBrowser(parent, QString::fromStdString(*page));
    return true;
}

void OpenProductPage(QWidget* parent, const QString& address) {
    OpenInBrowser(parent, address);
}

}  // namespace hsweep::gui
