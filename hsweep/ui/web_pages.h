// The product's web pages, the page of a host in the list, and what the user is told when no
// browser opens one. A front end only hands the address to the desktop.
#pragma once

#include <optional>
#include <string>

namespace hsweep::ui {

// Settings of this build: the pages the window links to and the maker's contact line.
std::string HomePageAddress();
std::string OnlineHelpAddress();
std::string PortDetailsAddress();
std::string MakerContactLine();

// A dotted IPv4 address or a host name (letters, digits and hyphens in dot-separated labels
// of 1..63 characters, none starting or ending with a hyphen, 253 characters at most).
bool IsAddressOrHostName(const std::string& text);
// "http://" + address for an address or a host name; nothing otherwise, so that a list entry
// can never make another kind of link.
std::optional<std::string> HostPageAddress(const std::string& address);

std::string NoBrowserText(const std::string& page);

}  // namespace hsweep::ui
