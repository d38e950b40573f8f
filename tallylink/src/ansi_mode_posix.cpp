// ANSI mode on POSIX systems: the caller speaks UTF-8.
#include "ansi_mode.h"

#include "codepage.h"

std::size_t AnsiToPrinter(std::string_view text, char* out, std::size_t out_size) {
    return tally::codepage::Utf8ToCp850(text, out, out_size);
}

std::size_t AnsiToPrinterLength(std::string_view text) {
    return tally::codepage::Utf8ToCp850Length(text);
}

std::size_t PrinterToAnsi(std::string_view text, char* out, std::size_t out_size) {
    return tally::codepage::Cp850ToUtf8(text, out, out_size);
}
