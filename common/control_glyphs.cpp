#include "control_glyphs.h"

#include "codepage.h"

namespace tally::codepage {

namespace {

// 00h-1Fh as the console's font draws them; 00h is drawn blank.
constexpr char32_t kLowGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t kDeleteGlyph = U'\u2302';

}  // namespace

char32_t ControlGlyph(unsigned char byte) {
    if (byte < 0x20) return kLowGlyphs[byte];
    if (byte == 0x7F) return kDeleteGlyph;
    return byte;
}

std::string ControlGlyphs(std::string_view bytes, std::string_view keep) {
    std::string shown;
    shown.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (IsControlByte(byte) && keep.find(c) == std::string_view::npos) {
            AppendUtf8(shown, ControlGlyph(byte));
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace tally::codepage
