// Command interception: adapts a family's shared command set to the model in use.
//
// Models of one family differ in details: a newer firmware takes more fields for an opcode,
// answers with more fields, or needs a dialog instead of plain prompts. When the operator picks
// a command, Intercept looks its opcode and the model up in CmdIntercepted and puts the
// model's own form and answer names into the command-set entry. The entry is changed in place
// and keeps the replacement for the rest of the run; the lookup gives the same result for the
// same model every time, so later choices of the command see the same form.
#pragma once

#include "modelos.h"

// One entry of the interception table.
struct CMDINTERCEPT {
    unsigned char CodOper;    // opcode the entry applies to; 0 ends the table
    const int* Versiones;     // model identifiers, ending with 0; only the first six count
    const Formatos* Formato;  // replacement form, or null to keep the command's form
    RESPUESTAS Respuestas;    // replacement answer names, or null to keep them
};

// Entries grouped by identifier list; where an identifier stands in two entries of one opcode,
// the earlier entry acts.
extern const CMDINTERCEPT CmdIntercepted[];

// Called with the entry the operator chose, before anything is built. For an Argentine model
// with a slip station and opcode 48h it asks whether the non-fiscal document opens on the slip
// (a lower-case "s" makes the opcode 47h). Then it applies the first entry of CmdIntercepted
// that names the (possibly changed) opcode and `Version`. Returns the opcode to send; 0 for a
// missing command. ESC at the slip question throws ESCPressedException.
unsigned char Intercept(int Version, COMMANDSET* Command);

// The entry of `table` (ended by opcode 0) that acts for `CodOper` and `Version`: the first
// whose opcode matches and whose identifier list names the model among its first six; null if
// none. Intercept looks in CmdIntercepted.
const CMDINTERCEPT* FindInterception(const CMDINTERCEPT* table, unsigned char CodOper, int Version);
