// What the console shows of an answer, whichever way the command went (through the link or to
// the print server): its status words and their errors, the pause of the STATPRN loop, the
// field-by-field detail, and the operator's ESC.
#ifndef TALLYTERM_ANSWER_DISPLAY_H
#define TALLYTERM_ANSWER_DISPLAY_H

#include <string>
#include <vector>

// While a sequence plays: the error texts of the status words of the answer just shown,
// shown under it and kept for AnswerErrors (the playback's list of refused commands).
void ShowAnswerErrors();
const std::vector<std::string>& AnswerErrors();
// After a failed exchange (through the link or with the print server): whether the operator
// ended it with ESC.
bool ExchangeAbortedByOperator();
// Says that the operator ended the exchange with ESC, without a key wait (ESC was the key),
// and remembers it for ExchangeAbortedByOperator.
void ReportAbortedByOperator();
// A new command starts: no error texts yet.
void ClearAnswerErrors();
// A new exchange starts: no ESC ended it yet.
void ClearAbortedByOperator();
// ESC ended the exchange through the link's Abort; the sender reports it.
void NoteAbortedByOperator();

// The pause between two status requests of the STATPRN loop: 800 ms in automatic mode (ESC
// typed meanwhile leaves), else the model's STATPRN message and one key ('a' switches to
// automatic). False when the operator left with ESC.
// The model's message, unless the printer says it is only busy: then the waiting message.
bool StatprnPause(bool& automatic);
// After the STATPRN loop: the command and the status request that brought its answer, each on
// a line of its own, on a clear screen.
void ShowCommandAfterStatprn(const char* command);

// The field-by-field display of an answer (split in a copy: FiscalAnswer stays whole).
void VerRespuesta(const char* CommandPtr, const char* FiscalAnswer, const char** Respuestas);

// The end of every answer display: with answer names, "D" opens the detail view; any other key
// closes the display.
void OfferAnswerDetail(const char* Command, const char** Respuestas);

// Network-client mode: the status words taken from the answer text, and shown.
void CheckStatus(char* Answer);
// The same without showing them.
void ReadStatusWords(const char* Answer);

#endif
