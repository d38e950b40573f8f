// The product's web pages and the opening of pages in the user's browser. When no browser
// takes a page, a message box over the parent window says so.
#pragma once

#include <QString>

class QWidget;

namespace hsweep::gui {

// The pages and texts of ui/web_pages.h as Qt strings.
QString HomePageAddress();
QString OnlineHelpAddress();
QString PortDetailsAddress();
QString MakerContactLine();

// A dotted IPv4 address or a host name (letters, digits and hyphens in dot-separated labels
// of 1..63 characters, none starting or ending with a hyphen, 253 characters at most).
bool IsAddressOrHostName(const QString& text);

// Opens "http://" + address in the browser when the address is an IPv4 address or a host name;
// false (and nothing opened) otherwise, so a list entry can never make another kind of link.
bool OpenHostPage(QWidget* parent, const QString& address);
// Opens one of the product's pages.
void OpenProductPage(QWidget* parent, const QString& address);

}  // namespace hsweep::gui
