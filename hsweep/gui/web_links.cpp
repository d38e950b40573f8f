#include "web_links.h"

#include <QDesktopServices>
#include <QUrl>

#include "ip_helpers.h"
#include "text_export.h"
#include "user_prompts.h"

namespace hsweep::gui {

QString HomePageAddress() {
    return QString::fromUtf8(kProductWebAddress);
}

QString OnlineHelpAddress() {
    return HomePageAddress() + "help/";
}

QString PortDetailsAddress() {
    return HomePageAddress() + "ports/";
}

QString MakerContactLine() {
    return QStringLiteral("Velmora Software, support@velmora.example");
}

bool IsAddressOrHostName(const QString& text) {
    if (ParseDottedAddress(text.toStdString())) return true;
    QString name = text;
    if (name.endsWith('.')) name.chop(1);
    if (name.isEmpty() || name.size() > 253) return false;
    // A name's last label is never all digits: "10.0.0.300" is neither an address nor a name.
    bool lastAllDigits = false;
    for (const QString& label : name.split('.')) {
        if (label.isEmpty() || label.size() > 63) return false;
        if (label.startsWith('-') || label.endsWith('-')) return false;
        lastAllDigits = true;
        for (const QChar c : label) {
            const bool digit = c >= u'0' && c <= u'9';
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            if (!digit && !letter && c != u'-') return false;
            lastAllDigits = lastAllDigits && digit;
        }
    }
    return !lastAllDigits;
}

namespace {

void OpenInBrowser(QWidget* parent, const QString& address) {
    if (QDesktopServices::openUrl(QUrl(address))) return;
    ShowError(parent, "No web browser could be started to open " + address +
                          ".\nSet a default web browser for this desktop (for example with "
                          "xdg-settings set default-web-browser), then try again.");
}

}  // namespace

bool OpenHostPage(QWidget* parent, const QString& address) {
    if (!IsAddressOrHostName(address)) return false;
    OpenInBrowser(parent, "http://" + address);
    return true;
}

void OpenProductPage(QWidget* parent, const QString& address) {
    OpenInBrowser(parent, address);
}

}  // namespace hsweep::gui
