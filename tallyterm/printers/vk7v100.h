// Model family VK7V100: the first Argentine printers (837/170/486, 838/171/VK7).
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"

namespace VK7V100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const char* const ErrFiscal[16];
using M510V100::ErrPrinter;
using M510V100::StAuxHigh;

}  // namespace VK7V100
