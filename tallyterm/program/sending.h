// The road of one command: building it from a menu entry, sending it through the link (or to
// the print server in network-client mode), and showing the answer.
#ifndef TALLYTERM_SENDING_H
#define TALLYTERM_SENDING_H

#include <string>
#include <vector>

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
// where ESC stops the search instead (SearchStoppedByOperator). Between slices of a long wait
// it also marks each second waited with a dot (MarkLongWait).
void AbortExchangeOnEscape(int handle);
// ESC was typed while the model was being found: the search is over.
bool SearchStoppedByOperator();
// A command starts and stops waiting for its answer.
void BeginWaitMarks();
void EndWaitMarks();
// One dot for each whole second a command has been waiting for the printer so far.
void MarkLongWait();
// Shows a keep-alive mark ("DC4 ", "DC2 ", a dot) on the line of the waiting command and
// counts it in KeepAliveCounter; the marks wrap between words at the window's width.
void ShowKeepAliveMark(const char* mark);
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

// Appends one line to the command file of -s.
void SaveCmd(char* Cmd);

// Network-client mode: the status words taken from the answer text, and shown.
void CheckStatus(char* Answer);
// The same without showing them.
void ReadStatusWords(const char* Answer);

// The "$" menu key: the last command again, any number of times.
void SendLastCommand();

#endif
