#include "visible_text.h"

#include <QString>
#include <algorithm>

namespace hsweep {
namespace {

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

std::string VisibleText(std::string_view text) {
    // Names and addresses are nearly always plain ASCII: they pass without a conversion.
    if (IsPlainAscii(text)) return std::string(text);
    // Bytes that are not UTF-8 arrive as U+FFFD already.
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& c : shown) {
        const char16_t code = c.unicode();
        if (code < 0x20) {
            c = QChar(static_cast<char16_t>(0x2400 + code));
        } else if (code == 0x7F) {
            c = QChar(char16_t{0x2421});
        } else if (code >= 0x80 && code < 0xA0) {
            c = QChar(char16_t{0xFFFD});
        }
    }
    return shown.toStdString();
}

std::string VisibleQuote(std::string_view text, size_t most) {
    if (text.size() <= most) return VisibleText(text);
    // Cut on a character boundary, not inside a UTF-8 sequence.
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return VisibleText(text.substr(0, cut)) + "...";
}

}  // namespace hsweep
