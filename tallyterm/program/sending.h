// The road of one command: building it from a menu entry, sending it through the link (or to
// the print server in network-client mode), and showing the answer.
#ifndef TALLYTERM_SENDING_H
#define TALLYTERM_SENDING_H

#include "answer_display.h"
#include "modelos.h"
#include "wait_marks.h"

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

// Appends one line to the command file of -s.
void SaveCmd(char* Cmd);

// The "$" menu key: the last command again, any number of times.
void SendLastCommand();

#endif
