// Model family M627V100: the Argentine M-627F models.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"

namespace M627V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const TIPODOCUMENTO StDoc[];
using M510V100::ErrFiscal;
using M510V100::ErrPrinter;
using M510V100::StAuxHigh;

}  // namespace M627V100
