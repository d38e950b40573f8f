#include "command_header.h"

#include "utils.h"

void CommandHeader(const char* Descripcion, unsigned char CodOper) {
    ClearScreen();
    ShowLine("Comando : %s\n", Descripcion);
    ShowLine("CodOper : %02Xh (ASCII - '%c') \n", CodOper, CodOper);
}
