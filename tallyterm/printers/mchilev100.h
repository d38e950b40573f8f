// Model family MCHILEV100: the Chilean printers.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "mchaudv100.h"
#include "modelos.h"

namespace MCHILEV100 {

inline constexpr unsigned MAX_PAGES = 1;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
using MCHAUDV100::ErrFiscal;
using MCHAUDV100::ErrPrinter;
using MCHAUDV100::StAux;

}  // namespace MCHILEV100
