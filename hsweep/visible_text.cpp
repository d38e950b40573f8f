#include "visible_text.h"

#include <algorithm>

#include "codepage.h"

namespace hsweep {
namespace {

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (char32_t code : tally::codepage::Utf8CodePoints(text)) {
        tally::codepage::AppendUtf8(valid, code);
    }
    return valid;
}

std::string VisibleText(std::string_view text) {
    // Names and addresses are nearly always plain ASCII: they pass without a conversion.
    if (IsPlainAscii(text)) return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 16);
    for (char32_t code : tally::codepage::Utf8CodePoints(text)) {
        if (code < 0x20) {
            code = 0x2400 + code;
        } else if (code == 0x7F) {
            code = 0x2421;
        } else if (code >= 0x80 && code < 0xA0) {
            code = 0xFFFD;
        }
        tally::codepage::AppendUtf8(shown, code);
    }
    return shown;
}

std::string VisibleQuote(std::string_view text, size_t most) {
    if (text.size() <= most) return VisibleText(text);
    // Cut on a character boundary, not inside a UTF-8 sequence.
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return VisibleText(text.substr(0, cut)) + "...";
}

}  // namespace hsweep
