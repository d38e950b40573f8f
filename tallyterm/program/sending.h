// The road of one command: building it from a menu entry, sending it through the link (or to
// the print server in network-client mode), and showing the answer.
#ifndef TALLYTERM_SENDING_H
#define TALLYTERM_SENDING_H

#include "modelos.h"

// Builds the command of a menu entry from the operator's answers into CommandBuff and sends
// it; returns SendFiscalCommand's result. A command that would not fit CommandBuff is not
// sent (-1).
int MakeCommand(unsigned char CodOper, const Formatos* Form, const char* BufAux,
                const char** Respuestas);

// Sends a command text and shows the answer: 0 or -9 for an answer, negative for failures,
// -1 when the operator aborted. While Playing is set it does not wait for a key.
int SendFiscalCommand(char* Command, const char** Respuestas);

// One exchange through the link: the answer text and the status words on 0 or -9.
int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer);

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
