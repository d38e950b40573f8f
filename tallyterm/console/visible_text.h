// Text from outside the program (recalled history lines, file names) shown on the terminal:
// control characters become visible marks instead of reaching the terminal as commands.
#ifndef TALLYTERM_CONSOLE_VISIBLE_TEXT_H
#define TALLYTERM_CONSOLE_VISIBLE_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace Console {

// `bytes` (code page 850, or UTF-8 where valid) as it is shown: C0 controls and DEL as the
// glyphs a code-page-850 console draws for them (ESC as "←", FS as "∟", DEL as "⌂"), and a
// UTF-8 sequence of a C1 control shown as its bytes read as code page 850. Everything else
// unchanged.
std::string VisibleText(std::string_view bytes);

// Characters on screen for VisibleText(bytes): what cursor columns count.
std::size_t VisibleWidth(std::string_view bytes);

}  // namespace Console

#endif
