// The road of one command: building it from a menu entry, sending it through the link (or to
// the print server in network-client mode), and showing the answer.
#ifndef TALLYTERM_SENDING_H
#define TALLYTERM_SENDING_H

#include "modelos.h"

// -9 is an answer, never a failure: the printer answered with its status (the answer of the
// status request A1h). For A1h itself that is the command's answer; for any other command the
// command's own answer is still owed, and the sender asks for it again with A1h (the STATPRN
// loop) before it uses the answer.
inline bool ExchangeFailed(int result) {
    return result < 0 && result != -9;
}

// Builds the command of a menu entry from the operator's answers and sends it; returns
// SendFiscalCommand's result. Only a command built whole becomes the last command (CommandBuff,
// UltimoComando, its answer names, UltimoCodOper and, when given, UltimaDescripcion): one
// that would not fit CommandBuff is not sent (-1) and leaves the last command for "$".
int MakeCommand(unsigned char CodOper, const Formatos* Form, const char* BufAux,
                const char** Respuestas, const char* Descripcion = nullptr);

// Sends a command text and shows the answer: 0 or -9 for an answer, negative for failures,
// -1 when the operator aborted. While Playing is set it does not wait for a key.
int SendFiscalCommand(char* Command, const char** Respuestas);

// One exchange through the link: the answer text and the status words on 0 or -9. An answer
// without any field (UltimaRespuesta refuses it) leaves an empty text and both status words 0,
// never the previous answer; AnswerHadFields() then says false.
int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer);
bool AnswerHadFields();

// The link's idle and keep-alive moments: ESC typed meanwhile ends the exchange through the
// library's Abort (the exchange then fails with -10). Nothing while the model is being found,
// which has its own ESC handling.
void AbortExchangeOnEscape(int handle);
// After a failed exchange (through the link or with the print server): whether the operator
// ended it with ESC.
bool ExchangeAbortedByOperator();
// Says that the operator ended the exchange with ESC, without a key wait (ESC was the key),
// and remembers it for ExchangeAbortedByOperator.
void ReportAbortedByOperator();

// The pause between two status requests of the STATPRN loop: 800 ms in automatic mode (ESC
// typed meanwhile leaves), else the model's STATPRN message and one key ('a' switches to
// automatic). False when the operator left with ESC.
bool StatprnPause(bool& automatic);

// The field-by-field display of an answer (split in a copy: FiscalAnswer stays whole).
void VerRespuesta(const char* CommandPtr, const char* FiscalAnswer, const char** Respuestas);

// The end of every answer display: with answer names, "D" opens the detail view; any other key
// closes the display.
void OfferAnswerDetail(const char* Command, const char** Respuestas);

// Appends one line to the command file of -s.
void SaveCmd(char* Cmd);

// Network-client mode: the status words taken from the answer text, and shown.
void CheckStatus(char* Answer);

// The "$" menu key: the last command again, any number of times.
void SendLastCommand();

#endif
