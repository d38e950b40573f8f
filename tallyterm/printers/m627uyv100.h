// Model family M627UYV100: the Uruguayan M-627FUY model.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m394v100.h"
#include "m510v100.h"
#include "m627v100.h"
#include "modelos.h"

namespace M627UYV100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
using M394V100::StDoc;
using M510V100::ErrFiscal;
using M510V100::ErrPrinter;
using M510V100::StAuxHigh;
using M627V100::StAuxLow;

}  // namespace M627UYV100
