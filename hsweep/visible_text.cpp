#include "visible_text.h"

#include <algorithm>

#include "codepage.h"

namespace hsweep {
namespace {

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Calls show(code point) for each character; a byte that is not UTF-8 comes as U+FFFD.
template <typename Show>
void ForEachCharacter(std::string_view text, Show show) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t code = byte;
        size_t length = 1;
        if (byte >= 0x80) {
            length = tally::codepage::Utf8SequenceLength(text.substr(i), &code);
            if (length == 0) code = 0xFFFD, length = 1;
        }
        show(code);
        i += length;
    }
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    ForEachCharacter(text, [&](char32_t code) { tally::codepage::AppendUtf8(valid, code); });
    return valid;
}

std::string VisibleText(std::string_view text) {
    // Names and addresses are nearly always plain ASCII: they pass without a conversion.
    if (IsPlainAscii(text)) return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 16);
    ForEachCharacter(text, [&](char32_t code) {
        if (code < 0x20) {
            code = 0x2400 + code;
        } else if (code == 0x7F) {
            code = 0x2421;
        } else if (code >= 0x80 && code < 0xA0) {
            code = 0xFFFD;
        }
        tally::codepage::AppendUtf8(shown, code);
    });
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
