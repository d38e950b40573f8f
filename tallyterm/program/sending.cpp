#include "sending.h"

// Placeholders until the sending module lands: nothing is sent.
int MakeCommand(unsigned char, Formatos*, const char*, const char**) { return -1; }
int SendFiscalCommand(char*, const char**) { return -1; }
int EnviarComando(int, const char*, unsigned short*, unsigned short*, char*) { return -1; }
void VerRespuesta(char*, char*, const char**) {}
void SaveCmd(char*) {}
void CheckStatus(char*) {}
void SendLastCommand() {}
