// What the stand-in printer does with a command, apart from the link: its fiscal state
// (documents, items, totals, payments, daily closes and their counters) and the answer it
// gives, in the layout of the model family it is told to be.
//
// Without a model profile it answers as tallysim always has: the status request with an
// empty auxiliary status and the count of commands executed, the version request with the
// configured model and firmware, every other command with the configured fields.
//
// One printer may serve several links at once (every TCP connection reaches the same
// printer), so Execute is safe to call from several threads.
#ifndef TALLYSIM_FISCAL_PRINTER_H
#define TALLYSIM_FISCAL_PRINTER_H

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "command_answer.h"
#include "sim_config.h"

class FiscalMachine;

class FiscalPrinter {
  public:
    explicit FiscalPrinter(const SimConfig& config);
    ~FiscalPrinter();
    FiscalPrinter(const FiscalPrinter&) = delete;
    FiscalPrinter& operator=(const FiscalPrinter&) = delete;

    // Runs one command (opcode, then fields separated by FS) and gives its answer.
    CommandAnswer Execute(std::string_view command);
    // The answer of the local status request A1h: the status words alone.
    CommandAnswer StatusWords();
    // Whether the command may keep the printer busy for a while (every command but the status
    // requests and the version request).
    bool MayRunLong(unsigned char opcode) const;

  private:
    CommandAnswer Legacy(std::string_view command);

    const SimConfig& config_;
    std::mutex lock_;
    unsigned legacy_documents_ = 0;
    std::unique_ptr<FiscalMachine> machine_;  // with a profile: the model's fiscal state
};

#endif
