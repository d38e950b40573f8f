// The order of the list's text columns (host names, MAC addresses, ports): case-insensitive,
// and the user's locale's order as the window has always sorted them.
//
// In the C and POSIX locales that is the order of the characters' codes, capitals folded to
// small letters. In every other locale it is the common dictionary order: white space, then
// punctuation and symbols, then digits, then letters; control characters count for nothing,
// and an accented Latin letter sorts with its base letter, after it when all else is equal.
// Other scripts follow the Latin letters in the order of their codes.
#pragma once

#include <string_view>

namespace hsweep {

enum class TCollationOrder { Codes, Dictionary };

// The order the environment asks for (LC_ALL, LC_COLLATE, LANG), read once.
TCollationOrder UserCollationOrder();

// Negative, zero or positive as a sorts before, with or after b. Texts are UTF-8; a byte that
// is not part of a UTF-8 sequence counts as the character U+FFFD.
int CompareCaseless(std::string_view a, std::string_view b, TCollationOrder order);
inline int CompareCaseless(std::string_view a, std::string_view b) {
    return CompareCaseless(a, b, UserCollationOrder());
}

}  // namespace hsweep
