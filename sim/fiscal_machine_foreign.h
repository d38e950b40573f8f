// The families of Panama and Venezuela, Mexico and Chile: command sets of their own over the
// same fiscal books.
#ifndef TALLYSIM_FISCAL_MACHINE_FOREIGN_H
#define TALLYSIM_FISCAL_MACHINE_FOREIGN_H

#include <memory>

#include "fiscal_family.h"

// The command set of the Latin, Mexican or Chilean layout, as the model's traits say.
std::unique_ptr<FiscalFamily> MakeForeignFamily(const SimConfig& config,
                                                const PrinterProfile& profile);

#endif
