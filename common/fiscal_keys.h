// Check values of guarded fiscal commands.
//
// A few commands (initialising or closing the fiscal memory, clearing the audit memory,
// setting the tax rates) carry a check value as their last field, printed with "%04X". The
// console computes it from the command code and the fields the operator typed; the stand-in
// printer computes the same value to verify it. Both use this one definition.
//
// The value is an unsigned sum of 8-bit terms, kept to 16 bits:
//   - one term for the command code: code & 0xFF;
//   - one term for every character c (as an unsigned byte) of every field, with p its position
//     within its field counted from 0:
//       Venezuela: (c + p + 1) & 0xFF   -- the position is added
//       Panama:    (c * (p + 1)) & 0xFF -- the position weighs the character
// The two variants differ only in how the position enters the term.
#ifndef TALLY_COMMON_FISCAL_KEYS_H
#define TALLY_COMMON_FISCAL_KEYS_H

namespace tally::fiscal_keys {

enum class Variant { Venezuela, Panama };

// The 8-bit term of one character at `position` within its field.
unsigned int CharacterTerm(Variant variant, unsigned char c, unsigned int position);

// Check value of a command code and its fields (`fields[0..field_count-1]`, NUL-terminated;
// null fields count as empty).
unsigned int CheckValue(Variant variant, int command_code, const char* const* fields,
                        int field_count);

}  // namespace tally::fiscal_keys

#endif
