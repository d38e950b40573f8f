// The families of Panama and Venezuela, Mexico and Chile: command sets of their own over the
// same fiscal books.
#ifndef TALLYSIM_FISCAL_MACHINE_FOREIGN_H
#define TALLYSIM_FISCAL_MACHINE_FOREIGN_H

#include <memory>

#include "fiscal_family.h"

std::unique_ptr<FiscalFamily> MakeLatinFamily(const SimConfig& config,
                                              const PrinterProfile& profile);
std::unique_ptr<FiscalFamily> MakeMexicoFamily(const SimConfig& config,
                                               const PrinterProfile& profile);
std::unique_ptr<FiscalFamily> MakeChileFamily(const SimConfig& config,
                                              const PrinterProfile& profile);

#endif
