// The tax-rate detail of the last document (menu key "##" of Argentine models).
//
// The printer hands out the IVA information of its last document one record at a time: 70h
// gives the first record, 71h each next one, and a record with code 0 ends the list. Records
// 1 to 4 carry tax amounts of fiscal documents and credit notes, 5 and 6 the totals the
// printer itself reports, 7 and 8 perceptions by description.
#ifndef TALLYTERM_IVAS_H
#define TALLYTERM_IVAS_H

// Walks the printer's tax-rate records of the last document, shows each one, adds up the
// totals they imply and compares them with the totals the printer reports.
void PedirIvas();

// The exchange PedirIvas uses: EnviarComando unless a test installs another (same arguments
// and results). Returns the one that was installed; null installs EnviarComando again.
using IvasExchange = int (*)(int Handler, const char* Command, unsigned short* FiscalStatus,
                             unsigned short* PrinterStatus, char* FiscalAnswer);
IvasExchange SetIvasExchange(IvasExchange exchange);

#endif
