// Code page 850 <-> UTF-8.
//
// Fiscal printers and print servers speak code page 850; the terminal and the sources speak
// UTF-8. Data sent to a printer is never converted; these functions serve the two bridges that
// do convert: the library's ANSI mode and the console's terminal output.
//
// Every buffer function writes at most out_size-1 bytes and a terminating NUL (nothing when
// out_size is 0), never splits a character, and returns the number of bytes written before the
// NUL. They never allocate.
#ifndef TALLY_COMMON_CODEPAGE_H
#define TALLY_COMMON_CODEPAGE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace tally::codepage {

// Unicode code point of a CP850 byte; bytes below 80h are ASCII.
char32_t Cp850ToUnicode(unsigned char byte);

// CP850 byte of a code point, or 0 when code page 850 has no such character. 0 maps to 0.
unsigned char UnicodeToCp850(char32_t code_point);

// Length (2..4) of the valid, shortest-form UTF-8 sequence at the start of `text`, storing its
// code point; 0 when the bytes there are not such a sequence (ASCII bytes also give 0).
std::size_t Utf8SequenceLength(std::string_view text, char32_t* code_point);

// The code points of a UTF-8 text; a byte that is not part of a valid sequence counts as the
// replacement character U+FFFD.
std::u32string Utf8CodePoints(std::string_view text);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

// UTF-8 -> CP850 (the caller's text going to a printer in ANSI mode). Valid UTF-8 sequences are
// converted, a character that CP850 lacks becomes '?', and bytes that are not part of a valid
// sequence (attribute bytes such as F4h) are kept unchanged.
std::size_t Utf8ToCp850(std::string_view in, char* out, std::size_t out_size);

// Number of bytes Utf8ToCp850 makes of the whole of `in` (with room enough): one per valid
// UTF-8 sequence and one per other byte.
std::size_t Utf8ToCp850Length(std::string_view in);

// CP850 -> UTF-8 (a printer's answer going back to an ANSI caller): every byte from 80h up is
// converted.
std::size_t Cp850ToUtf8(std::string_view in, char* out, std::size_t out_size);

// Terminal output: valid UTF-8 sequences are kept (texts written in the sources), every other
// byte from 80h up is taken as CP850 (data typed or received) and converted.
std::string TerminalText(std::string_view bytes);

// Number of characters that TerminalText(bytes) shows: cursor arithmetic counts these.
std::size_t TerminalWidth(std::string_view bytes);

}  // namespace tally::codepage

#endif
