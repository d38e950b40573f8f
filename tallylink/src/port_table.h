// The port table's entry points (OpenComFiscal, OpenTcpFiscal, CloseComFiscal and the setters
// of tallylink.h) and what the library's own start and end need of it.
#ifndef TALLYLINK_PORT_TABLE_H
#define TALLYLINK_PORT_TABLE_H

// Closes every record this process opened, once the opens still connecting have ended; the
// library calls it as it is unloaded.
void CleanUp();

#endif
