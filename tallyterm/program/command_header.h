// The screen every menu command starts from: cleared, with the name and the code of the command
// about to be built. Below both the menu actions and the sending of commands, which show it.
#ifndef TALLYTERM_COMMAND_HEADER_H
#define TALLYTERM_COMMAND_HEADER_H

// Clears the screen and shows the name and the code of the command about to be built.
void CommandHeader(const char* Descripcion, unsigned char CodOper);

#endif
