// Code-page conversion of a link in ANSI mode: the caller's text becomes the printer's code
// page (850) on its way out, and the printer's answer comes back in the caller's text.
// The caller's text is UTF-8 on POSIX systems and the system's ANSI code page on Windows.
//
// Both write at most out_size-1 bytes and a terminating NUL, and return the number of bytes
// written before the NUL (out_size must be at least 1).
#ifndef TALLYLINK_ANSI_MODE_H
#define TALLYLINK_ANSI_MODE_H

#include <cstddef>
#include <string_view>

std::size_t AnsiToPrinter(std::string_view text, char* out, std::size_t out_size);
// Bytes that AnsiToPrinter makes of `text` when nothing limits it.
std::size_t AnsiToPrinterLength(std::string_view text);
std::size_t PrinterToAnsi(std::string_view text, char* out, std::size_t out_size);

#endif
