// Model family MD690V100: the Argentine M-690F and M-720F models.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"

namespace MD690V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const TIPODOCUMENTO StDoc[];
using M510V100::StAuxHigh;

}  // namespace MD690V100
