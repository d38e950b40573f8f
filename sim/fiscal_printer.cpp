#include "fiscal_printer.h"

#include <cstdio>

#include "fiscal_machine.h"
#include "printer_profiles.h"

namespace {
constexpr unsigned char kStatusRequest = '*', kVersionRequest = 0x7F, kLocalStatus = 0xA1;
}

FiscalPrinter::FiscalPrinter(const SimConfig& config) : config_(config) {
    if (config.profile != nullptr)
        machine_ = std::make_unique<FiscalMachine>(config, *config.profile);
}

FiscalPrinter::~FiscalPrinter() = default;

CommandAnswer FiscalPrinter::Execute(std::string_view command) {
    std::lock_guard<std::mutex> guard(lock_);
    if (machine_) return machine_->Execute(command);
    return Legacy(command);
}

CommandAnswer FiscalPrinter::StatusWords() {
    std::lock_guard<std::mutex> guard(lock_);
    if (machine_) return machine_->StatusWords();
    CommandAnswer answer;
    answer.printer_status = config_.printer_status;
    answer.fiscal_status = config_.fiscal_status;
    return answer;
}

bool FiscalPrinter::MayRunLong(unsigned char opcode) const {
    if (opcode == kStatusRequest || opcode == kVersionRequest || opcode == kLocalStatus)
        return false;
    return config_.profile == nullptr || opcode != StatusOpcode(config_.profile->family);
}

CommandAnswer FiscalPrinter::Legacy(std::string_view command) {
    CommandAnswer answer;
    answer.printer_status = config_.printer_status;
    answer.fiscal_status = config_.fiscal_status;
    if (command.empty()) return answer;
    char number[16];
    switch (static_cast<unsigned char>(command[0])) {
        case kStatusRequest:
            std::snprintf(number, sizeof number, "%08u", legacy_documents_);
            answer.fields = {"0000", number};
            break;
        case kVersionRequest:
            answer.fields = {config_.model, config_.firmware};
            break;
        case kLocalStatus:
            break;
        default:
            ++legacy_documents_;
            answer.fields = config_.fields;
            break;
    }
    return answer;
}
