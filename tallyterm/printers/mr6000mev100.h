// Model family MR6000MEV100: the Buenos Aires city models MR-6000ME and MK-970ME.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"
#include "vk7v100.h"

namespace MR6000MEV100 {

inline constexpr unsigned MAX_PAGES = 4;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const ESTADOVALOR StAuxLow[];
extern const ESTADOMASCARA StAuxHigh[];
using M510V100::ErrPrinter;
using VK7V100::ErrFiscal;

}  // namespace MR6000MEV100
