// A failed exchange's result in words, for the operator: what the number means.
#ifndef TALLYTERM_RESULT_WORDS_H
#define TALLYTERM_RESULT_WORDS_H

#include <string>

// The meaning of a negative result of a command sent through the link (or, with
// `net_client`, to a print server, whose codes -12 to -17 mean other things), in Spanish,
// followed by the number: "sin acuse de recibo del impresor (resultado -14)".
std::string ResultInWords(int result, bool net_client);

#endif
