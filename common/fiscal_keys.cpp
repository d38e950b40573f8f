#include "fiscal_keys.h"

namespace tally::fiscal_keys {

unsigned int CharacterTerm(Variant variant, unsigned char c, unsigned int position) {
    if (variant == Variant::Venezuela) return (c + position + 1) & 0xFFu;
    return (c * (position + 1)) & 0xFFu;
}

unsigned int CheckValue(Variant variant, int command_code, const char* const* fields,
                        int field_count) {
    unsigned int sum = static_cast<unsigned int>(command_code) & 0xFFu;
    for (int f = 0; f < field_count; ++f) {
        const char* field = fields[f];
        if (field == nullptr) continue;
        for (unsigned int p = 0; field[p] != '\0'; ++p) {
            sum += CharacterTerm(variant, static_cast<unsigned char>(field[p]), p);
        }
    }
    return sum & 0xFFFFu;
}

}  // namespace tally::fiscal_keys
