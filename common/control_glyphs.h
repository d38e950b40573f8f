// The characters a code-page-850 console draws for the control bytes (00h-1Fh and 7Fh): FS
// 1Ch as "∟", ESC 1Bh as "←", DEL 7Fh as "⌂", and so on through the set.
//
// Bytes from outside (a printer's answer, a print server's message, a sequence file) are shown
// through these on a terminal, so that a Linux screen shows what a Windows console shows and
// no byte from outside can drive the terminal. Files keep the real bytes.
#ifndef TALLY_COMMON_CONTROL_GLYPHS_H
#define TALLY_COMMON_CONTROL_GLYPHS_H

#include <string>
#include <string_view>

namespace tally::codepage {

// The control bytes: below 20h, and DEL.
constexpr bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The glyph (a Unicode code point) of a control byte; the byte itself for any other byte.
char32_t ControlGlyph(unsigned char byte);

// `bytes` with every control byte replaced by the UTF-8 form of its glyph, except the bytes
// listed in `keep` (a line feed that is the program's own line break, for example). Every other
// byte is kept as it stands.
std::string ControlGlyphs(std::string_view bytes, std::string_view keep = {});

}  // namespace tally::codepage

#endif
