#include "text_collation.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codepage.h"

namespace hsweep {
namespace {

// Dictionary order of the printable ASCII characters, first to last; capitals share the rank
// of their small letters.
constexpr std::string_view kAsciiOrder =
    "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";

// Base letters of U+00C0..U+00FF in dictionary order; '*' keeps the character's own place.
constexpr std::string_view kLatin1Base =
    "aaaaaaaceeeeiiiidnooooo*ouuuuy*s"
    "aaaaaaaceeeeiiiidnooooo*ouuuuy*y";

struct TWeight {
    uint32_t Primary;    // 0: the character counts for nothing
    uint32_t Secondary;  // 0 for a base letter, else the accented letter's own rank
};

constexpr uint32_t kAfterAscii = 200;

TWeight DictionaryWeight(char32_t c) {
    if (c < 0x80) {
        const char folded = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        const size_t at = kAsciiOrder.find(folded);
        return {at == std::string_view::npos ? 0 : static_cast<uint32_t>(at + 1), 0};
    }
    if (c < 0xA0) return {0, 0};  // C1 controls
    if (c >= 0xC0 && c <= 0xFF && kLatin1Base[c - 0xC0] != '*') {
        const uint32_t base = static_cast<uint32_t>(kAsciiOrder.find(kLatin1Base[c - 0xC0]) + 1);
        // Capital and small accented letters differ only by case: the same secondary rank.
        const uint32_t small =
            c < 0xE0 ? static_cast<uint32_t>(c) + 0x20 : static_cast<uint32_t>(c);
        return {base, small};
    }
    return {kAfterAscii + static_cast<uint32_t>(c), 0};
}

char32_t FoldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

int Sign(int64_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

int CompareCodes(const std::u32string& a, const std::u32string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int64_t difference = int64_t{FoldCase(a[i])} - int64_t{FoldCase(b[i])};
        if (difference != 0) return Sign(difference);
    }
    return Sign(static_cast<int64_t>(a.size()) - static_cast<int64_t>(b.size()));
}

int CompareDictionary(const std::u32string& a, const std::u32string& b) {
    std::vector<TWeight> left, right;
    for (char32_t c : a) {
        if (const TWeight w = DictionaryWeight(c); w.Primary) left.push_back(w);
    }
    for (char32_t c : b) {
        if (const TWeight w = DictionaryWeight(c); w.Primary) right.push_back(w);
    }
    // Base letters first over the whole text; accents only decide between otherwise equal texts.
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        if (left[i].Primary != right[i].Primary) {
            return left[i].Primary < right[i].Primary ? -1 : 1;
        }
    }
    if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i].Secondary != right[i].Secondary) {
            return left[i].Secondary < right[i].Secondary ? -1 : 1;
        }
    }
    return 0;
}

bool IsCodeLocale(const char* name) {
    const std::string_view locale(name);
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

TCollationOrder UserCollationOrder() {
    static const TCollationOrder order = [] {
        for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) {
                return IsCodeLocale(value) ? TCollationOrder::Codes : TCollationOrder::Dictionary;
            }
        }
        return TCollationOrder::Codes;
    }();
    return order;
}

int CompareCaseless(std::string_view a, std::string_view b, TCollationOrder order) {
    // An empty text comes before every other, even one of control characters alone.
    if (a.empty() || b.empty()) return a.empty() ? (b.empty() ? 0 : -1) : 1;
    const auto left = tally::codepage::Utf8CodePoints(a);
    const auto right = tally::codepage::Utf8CodePoints(b);
    return order == TCollationOrder::Codes ? CompareCodes(left, right)
                                           : CompareDictionary(left, right);
}

}  // namespace hsweep
