#include "visible_text.h"

#include "codepage.h"
#include "control_glyphs.h"

namespace Console {

std::string VisibleText(std::string_view bytes) {
    namespace cp = tally::codepage;
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (cp::IsControlByte(byte)) {
            cp::AppendUtf8(shown, cp::ControlGlyph(byte));
            ++i;
            continue;
        }
        char32_t code_point = 0;
        const std::size_t length = cp::Utf8SequenceLength(bytes.substr(i), &code_point);
        if (length == 0) {
            shown += bytes[i++];  // ASCII, or a code page 850 byte the output converter shows
            continue;
        }
        if (code_point >= 0x80 && code_point <= 0x9F) {
            // A C1 control in UTF-8: each byte shown as the code page 850 character it is.
            for (std::size_t k = 0; k < length; ++k) {
                cp::AppendUtf8(shown, cp::Cp850ToUnicode(static_cast<unsigned char>(bytes[i + k])));
            }
        } else {
            shown.append(bytes.substr(i, length));
        }
        i += length;
    }
    return shown;
}

std::size_t VisibleWidth(std::string_view bytes) {
    return tally::codepage::TerminalWidth(VisibleText(bytes));
}

}  // namespace Console
