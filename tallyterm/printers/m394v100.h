// Model family M394V100: the Argentine MR-394F models.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m260v100.h"
#include "m510v100.h"
#include "modelos.h"

namespace M394V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const TIPODOCUMENTO StDoc[];
using M260V100::StAuxLow;
using M510V100::StAuxHigh;

}  // namespace M394V100
