// Text for the user's screen, in one encoding per program: the sources and the messages are
// UTF-8, and this module hands them over the way the reader of each stream expects them. On
// Windows a console gets UTF-16 (WriteConsoleW, so every letter shows whatever the console's
// code page), a file or a pipe gets the console's code page, as other console programs write
// it; elsewhere the terminal is UTF-8 and the text goes out unchanged.
#ifndef TALLY_COMMON_USER_TEXT_H
#define TALLY_COMMON_USER_TEXT_H

#include <cstdio>
#include <string>
#include <string_view>

namespace tally {

// Writes `utf8` to `stream` (stdout or stderr) as described above.
void WriteUserText(std::FILE* stream, std::string_view utf8);
// printf into WriteUserText; the format and its arguments are UTF-8.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void PrintUserText(std::FILE* stream, const char* format, ...);

// Text in the system's ANSI code page (program arguments and the link library's ANSI mode on
// Windows) as UTF-8; elsewhere that text is UTF-8 already and comes back unchanged.
std::string AnsiTextToUtf8(std::string_view text);

}  // namespace tally

#endif
