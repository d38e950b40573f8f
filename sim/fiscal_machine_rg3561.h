// The RG3561 family: the newer Argentine protocol, with documents by the tax authority's type
// codes, accumulated reports walked record by record and lettered configuration.
#ifndef TALLYSIM_FISCAL_MACHINE_RG3561_H
#define TALLYSIM_FISCAL_MACHINE_RG3561_H

#include <memory>

#include "fiscal_family.h"

std::unique_ptr<FiscalFamily> MakeRg3561Family(const SimConfig& config,
                                               const PrinterProfile& profile);

#endif
