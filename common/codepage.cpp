#include "codepage.h"

namespace tally::codepage {
namespace {

// Code points of the bytes 80h..FFh of code page 850.
constexpr char16_t kUpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

}  // namespace

char32_t Cp850ToUnicode(unsigned char byte) {
    return byte < 0x80 ? byte : kUpperHalf[byte - 0x80];
}

unsigned char UnicodeToCp850(char32_t code_point) {
    if (code_point < 0x80) return static_cast<unsigned char>(code_point);
    for (int i = 0; i < 128; ++i) {
        if (kUpperHalf[i] == code_point) return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

std::size_t Utf8SequenceLength(std::string_view text, char32_t* code_point) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (code_point) *code_point = value;
    return length;
}

std::u32string Utf8CodePoints(std::string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (cp >= 0x80) {
            length = Utf8SequenceLength(text.substr(i), &cp);
            if (length == 0) cp = 0xFFFD, length = 1;
        }
        points.push_back(cp);
        i += length;
    }
    return points;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Appends the piece whole if it fits before the terminator, else reports that the output is full.
bool Put(std::string_view piece, char* out, std::size_t out_size, std::size_t& used) {
    if (used + piece.size() + 1 > out_size) return false;
    for (char c : piece) out[used++] = c;
    return true;
}

std::size_t Finish(char* out, std::size_t out_size, std::size_t used) {
    if (out_size > 0) out[used] = '\0';
    return used;
}

}  // namespace

std::size_t Utf8ToCp850(std::string_view in, char* out, std::size_t out_size) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < in.size();) {
        char32_t cp;
        const std::size_t length = Utf8SequenceLength(in.substr(i), &cp);
        char byte = in[i];
        if (length > 0) {
            const unsigned char mapped = UnicodeToCp850(cp);
            byte = static_cast<char>(mapped ? mapped : '?');
        }
        if (!Put(std::string_view(&byte, 1), out, out_size, used)) break;
        i += length > 0 ? length : 1;
    }
    return Finish(out, out_size, used);
}

std::size_t Utf8ToCp850Length(std::string_view in) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < in.size(); ++length) {
        const std::size_t sequence = Utf8SequenceLength(in.substr(i), nullptr);
        i += sequence > 0 ? sequence : 1;
    }
    return length;
}

std::size_t Cp850ToUtf8(std::string_view in, char* out, std::size_t out_size) {
    std::size_t used = 0;
    std::string piece;
    for (char c : in) {
        piece.clear();
        AppendUtf8(piece, Cp850ToUnicode(static_cast<unsigned char>(c)));
        if (!Put(piece, out, out_size, used)) break;
    }
    return Finish(out, out_size, used);
}

std::string TerminalText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(i), nullptr);
        if (length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            AppendUtf8(out, Cp850ToUnicode(static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return out;
}

std::size_t TerminalWidth(std::string_view bytes) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < bytes.size(); ++width) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(i), nullptr);
        i += length > 0 ? length : 1;
    }
    return width;
}

}  // namespace tally::codepage
