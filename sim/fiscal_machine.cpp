// The fiscal state machine: it picks the family of the model's status layout and runs each
// command through it, then adds the status words. The families' command sets are in
// fiscal_machine_argentine.cpp, fiscal_machine_rg3561.cpp and fiscal_machine_foreign.cpp; what
// they share is in fiscal_family.cpp.
#include "fiscal_machine.h"

#include <stdexcept>
#include <string>

#include "fiscal_machine_argentine.h"
#include "fiscal_machine_foreign.h"
#include "fiscal_machine_rg3561.h"

namespace {

using FamilyMaker = std::unique_ptr<FiscalFamily> (*)(const SimConfig&, const PrinterProfile&);

// The family that runs the commands of each status layout.
struct FamilyEntry {
    StatusLayout layout;
    FamilyMaker make;
};
constexpr FamilyEntry kFamilies[] = {
    {StatusLayout::kArgentine, MakeArgentineFamily}, {StatusLayout::kRg3561, MakeRg3561Family},
    {StatusLayout::kLatin, MakeForeignFamily},       {StatusLayout::kMexico, MakeForeignFamily},
    {StatusLayout::kChile, MakeForeignFamily},
};

std::unique_ptr<FiscalFamily> MakeFamily(const SimConfig& config, const PrinterProfile& profile) {
    const StatusLayout layout = TraitsOf(profile.family).layout;
    for (const FamilyEntry& entry : kFamilies)
        if (entry.layout == layout) return entry.make(config, profile);
    throw std::logic_error(std::string("no command set for the status layout of ") +
                           profile.reported);
}

}  // namespace

FiscalMachine::FiscalMachine(const SimConfig& config, const PrinterProfile& profile)
    : config_(config), family_(MakeFamily(config, profile)) {}

CommandAnswer FiscalMachine::Execute(std::string_view command) {
    CommandAnswer answer;
    family_->BeginCommand();
    if (!command.empty()) {
        const auto opcode = static_cast<unsigned char>(command[0]);
        const CommandFields args = SplitCommandFields(command);
        const int lines_before = family_->LinesPrinted();
        answer.fields = family_->Run(opcode, args);
        answer.lines_printed = family_->LinesPrinted() - lines_before;
    }
    CommandAnswer words = StatusWords();
    answer.printer_status = words.printer_status;
    answer.fiscal_status = config_.fiscal_status_given ? config_.fiscal_status
                                                       : words.fiscal_status | family_->ErrorBits();
    return answer;
}

CommandAnswer FiscalMachine::StatusWords() const {
    CommandAnswer answer;
    answer.printer_status =
        config_.printer_status_given ? config_.printer_status : kPrinterBufferEmpty;
    answer.fiscal_status =
        config_.fiscal_status_given ? config_.fiscal_status : family_->FiscalWord();
    return answer;
}
