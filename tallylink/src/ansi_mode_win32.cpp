// ANSI mode on Windows: the system's own conversion between its ANSI and OEM code pages (the
// OEM code page of a point-of-sale machine is the printer's 850). Both are single-byte code
// pages, so the text keeps its length.
#include <windows.h>

#include "ansi_mode.h"

namespace {

std::size_t Fit(std::string_view text, std::size_t out_size) {
    return text.size() < out_size - 1 ? text.size() : out_size - 1;
}

}  // namespace

std::size_t AnsiToPrinter(std::string_view text, char* out, std::size_t out_size) {
    const std::size_t n = Fit(text, out_size);
    if (n > 0) CharToOemBuffA(text.data(), out, static_cast<DWORD>(n));
    out[n] = '\0';
    return n;
}

std::size_t AnsiToPrinterLength(std::string_view text) {
    return text.size();
}

std::size_t PrinterToAnsi(std::string_view text, char* out, std::size_t out_size) {
    const std::size_t n = Fit(text, out_size);
    if (n > 0) OemToCharBuffA(text.data(), out, static_cast<DWORD>(n));
    out[n] = '\0';
    return n;
}
