// Status decoding: the printer and fiscal status words and the auxiliary status of a status
// answer, turned into Spanish text through the tables of the model in use. Output only: it
// never touches the printer or the link.
#pragma once

#include <string>
#include <vector>

// Shows "Fiscal Status: [xxxx]" and the text of every set bit of the model's fiscal table.
void CheckFiscalStatus(int Version, int status);

// Shows "Printer Status: [xxxx]" and the text of every set bit (bit 15 never), with the cash
// drawer line instead of bit 14 on models that have a drawer.
void CheckPrinterStatus(int Version, int status);

// The texts of the set bits of the two status words that say the printer refused the command
// or could not carry it out, as the model's tables name them: fiscal bits 0, 1, 3 to 7 and 15
// (memories, unknown command, invalid field, invalid for the fiscal state, overflow, memory
// full, execution error) and printer bits 2 to 5 (mechanism, off-line, paper). A bit the
// model's table leaves unnamed is no error for that model. Empty when there is none.
std::vector<std::string> ErroresDeEstado(int Version, int fiscal, int printer);

// The status-meaning step of the answer display: after a status request (2Ah, or 38h on a
// Panamanian or Venezuelan model) explains the auxiliary status and the document in progress
// from the answer fields (field 0 printer status, 1 fiscal status, data from 2 on). Any other
// command shows nothing. Missing fields read as empty; a field shorter than four hexadecimal
// digits reads as if padded with zeros.
void MostrarSignificadoEstado(int Version, unsigned char CodOper, const char* const* Fields,
                              int NFields);
