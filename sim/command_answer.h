// The answer a printer gives to one command, before the link frames it.
#ifndef TALLYSIM_COMMAND_ANSWER_H
#define TALLYSIM_COMMAND_ANSWER_H

#include <string>
#include <vector>

struct CommandAnswer {
    unsigned printer_status = 0;
    unsigned fiscal_status = 0;
    std::vector<std::string> fields;  // data fields, code page 850
    int lines_printed = 0;            // paper it printed: how long it was busy
};

// Fiscal status bits that mean the same in every family the stand-in imitates.
constexpr unsigned kFiscalUnknownCommand = 0x0008;
constexpr unsigned kFiscalBadField = 0x0010;
constexpr unsigned kFiscalBadState = 0x0020;
constexpr unsigned kFiscalInitialized = 0x0200;
constexpr unsigned kFiscalDocumentOpen = 0x1000;
constexpr unsigned kFiscalAnyDocumentOpen = 0x2000;
constexpr unsigned kFiscalExtraOverStatprn = 0x4000;
// Printer status bits.
constexpr unsigned kPrinterBusy = 0x0001;
constexpr unsigned kPrinterBufferEmpty = 0x0080;

#endif
