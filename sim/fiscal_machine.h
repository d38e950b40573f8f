// The fiscal state machine of a printer model: it runs the commands of the model's family
// (open a document, sell, pay, close, daily closes, non-fiscal documents, reports) against its
// books and answers in the family's layout. Not thread-safe: FiscalPrinter locks around it.
#ifndef TALLYSIM_FISCAL_MACHINE_H
#define TALLYSIM_FISCAL_MACHINE_H

#include <memory>
#include <string_view>

#include "command_answer.h"
#include "command_fields.h"
#include "fiscal_family.h"
#include "printer_profiles.h"
#include "sim_config.h"

class FiscalMachine {
  public:
    FiscalMachine(const SimConfig& config, const PrinterProfile& profile);

    CommandAnswer Execute(std::string_view command);
    // Status words as they stand (the answer of A1h).
    CommandAnswer StatusWords() const;

  private:
    const SimConfig& config_;
    std::unique_ptr<FiscalFamily> family_;  // the command set of the model's layout, its books
};

#endif
