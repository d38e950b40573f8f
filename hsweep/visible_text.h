// Text from outside the program (a host name from the resolver or a hosts file, an entry of a
// list or address file) made safe to show on a terminal or to hand to a spreadsheet: no byte of
// it can move the cursor, clear the screen or end a line.
#pragma once

#include <string>
#include <string_view>

namespace hsweep {

// The text with every control character shown as a visible mark: C0 controls as their Unicode
// control pictures (ESC as "␛", line feed as "␊"), DEL as "␡", C1 controls and bytes that are
// not UTF-8 as "�". Everything else, accented letters included, stays as it is.
std::string VisibleText(std::string_view text);

// The text with every byte that is not part of a UTF-8 sequence replaced by "�" (a list file
// in another code page); control characters stay.
std::string ValidUtf8(std::string_view text);

// VisibleText of at most the first `most` characters, with "..." when the text was longer: for
// quoting a bad word of unknown length in a message.
std::string VisibleQuote(std::string_view text, size_t most = 40);

}  // namespace hsweep
