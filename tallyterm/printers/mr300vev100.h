// Model family MR300VEV100: the Venezuelan models.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m60880pav100.h"
#include "modelos.h"

namespace MR300VEV100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];
extern const ESTADOVALOR StAux_IF[];
using M60880PAV100::StAuxHigh;
using M60880PAV100::StDoc;

}  // namespace MR300VEV100
