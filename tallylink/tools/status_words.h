// Texts of the status word bits of the common layout, for tally-exchange's display.
#ifndef TALLY_EXCHANGE_STATUS_WORDS_H
#define TALLY_EXCHANGE_STATUS_WORDS_H

// Text of a bit of the printer or fiscal status word, or null for a bit without meaning.
const char* PrinterStatusBit(int bit);
const char* FiscalStatusBit(int bit);

#endif
