#include "web_pages.h"

#include "ip_helpers.h"
#include "text_export.h"

namespace hsweep::ui {

std::string HomePageAddress() {
    return kProductWebAddress;
}

std::string OnlineHelpAddress() {
    return HomePageAddress() + "help/";
}

std::string PortDetailsAddress() {
    return HomePageAddress() + "ports/";
}

std::string MakerContactLine() {
    return "Velmora Software, support@velmora.example";
}

bool IsAddressOrHostName(const std::string& text) {
    if (ParseDottedAddress(text)) return true;
    std::string name = text;
    if (!name.empty() && name.back() == '.') name.pop_back();
    if (name.empty() || name.size() > 253) return false;
    // A name's last label is never all digits: "10.0.0.300" is neither an address nor a name.
    bool lastAllDigits = false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t dot = std::min(name.find('.', start), name.size());
        const std::string label = name.substr(start, dot - start);
        if (label.empty() || label.size() > 63) return false;
        if (label.front() == '-' || label.back() == '-') return false;
        lastAllDigits = true;
        for (const char c : label) {
            const bool digit = c >= '0' && c <= '9';
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!digit && !letter && c != '-') return false;
            lastAllDigits = lastAllDigits && digit;
        }
        start = dot + 1;
    }
    return !lastAllDigits;
}

std::optional<std::string> HostPageAddress(const std::string& address) {
    if (!IsAddressOrHostName(address)) return std::nullopt;
    return "http://" + address;
}

std::string NoBrowserText(const std::string& page) {
    return "No web browser could be started to open " + page +
           ".\nSet a default web browser for this desktop (for example with xdg-settings set "
           "default-web-browser), then try again.";
}

}  // namespace hsweep::ui
