// Model family M637V100: the Argentine M-637F model.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "md690v100.h"
#include "modelos.h"

namespace M637V100 {

inline constexpr unsigned MAX_PAGES = 5;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const ESTADOMASCARA StAuxHigh[];
using M510V100::ErrFiscal;
using M510V100::ErrPrinter;
using MD690V100::StDoc;

}  // namespace M637V100
