// The Argentine command set (2Ah status, 40h..4Ah documents, 39h daily closes, 70h/71h tax
// information, ...) of the families that answer in the Argentine layout.
#ifndef TALLYSIM_FISCAL_MACHINE_ARGENTINE_H
#define TALLYSIM_FISCAL_MACHINE_ARGENTINE_H

#include <memory>

#include "fiscal_family.h"

std::unique_ptr<FiscalFamily> MakeArgentineFamily(const SimConfig& config,
                                                  const PrinterProfile& profile);

#endif
