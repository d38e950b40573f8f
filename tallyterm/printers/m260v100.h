// Model family M260V100: the Argentine ticket printers M-260F and M-VK8F.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"

namespace M260V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const TIPODOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];
using M510V100::StAuxHigh;

}  // namespace M260V100
