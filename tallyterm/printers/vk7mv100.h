// Model family VK7MV100: the Buenos Aires city models VK7M, VK8M, MR-60880M and MR-6000M.
//
// Static data only: the command set, the menu pages and the status tables that the rows of
// the model registry point to. Tables shared with another family are that family's own.
#pragma once

#include "m510v100.h"
#include "modelos.h"
#include "mr6000mev100.h"
#include "vk7v100.h"

namespace VK7MV100 {

inline constexpr unsigned MAX_PAGES = 3;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
using M510V100::ErrPrinter;
using MR6000MEV100::StAuxHigh;
using MR6000MEV100::StAuxLow;
using VK7V100::ErrFiscal;

}  // namespace VK7MV100
