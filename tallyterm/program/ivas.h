// The tax-rate detail of the last document (menu key "##" of Argentine models).
#ifndef TALLYTERM_IVAS_H
#define TALLYTERM_IVAS_H

// Walks the printer's tax-rate records of the last document, shows each one, adds up the
// totals they imply and compares them with the totals the printer reports.
void PedirIvas();

#endif
