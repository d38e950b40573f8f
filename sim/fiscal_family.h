// What every printer family of the stand-in shares: the fiscal books (the document in progress,
// numbers, the day's totals, daily closes, the records being walked) and the operations on them
// that each family's command set uses (open, sell, adjust, pay, close, cancel, daily close, and
// the queries several families answer alike). A family derives from FiscalFamily and runs its
// own command set in Run; FiscalMachine picks the family of the model and dispatches to it.
// Not thread-safe: FiscalPrinter locks around the machine.
#ifndef TALLYSIM_FISCAL_FAMILY_H
#define TALLYSIM_FISCAL_FAMILY_H

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_answer.h"
#include "command_fields.h"
#include "fiscal_ledger.h"
#include "printer_profiles.h"
#include "sim_config.h"

// Numbering series of the Argentine families: several document types share one.
enum ArgentineSeries {
    kSeriesA = 1,
    kSeriesBC,
    kSeriesCreditA,
    kSeriesCreditBC,
    kSeriesRemito,
    kSeriesHomologated,
    kSeriesNonFiscal,
};

class FiscalFamily {
  public:
    using Fields = std::vector<std::string>;

    FiscalFamily(const SimConfig& config, const PrinterProfile& profile);
    virtual ~FiscalFamily() = default;
    FiscalFamily(const FiscalFamily&) = delete;
    FiscalFamily& operator=(const FiscalFamily&) = delete;

    // Runs one command of the family's set: the data fields of the answer. The errors it met
    // are in ErrorBits() until the next BeginCommand.
    virtual Fields Run(unsigned char opcode, const CommandFields& args) = 0;

    void BeginCommand() { error_ = 0; }
    unsigned ErrorBits() const { return error_; }
    // Lines printed since the printer started.
    int LinesPrinted() const { return lines_; }
    // The fiscal status word of the books, without the error bits.
    unsigned FiscalWord() const;

  protected:
    // The version answer of the model's layout.
    Fields Version() const;

    // Operations shared by the families; false (with an error bit set) when refused.
    bool Open(DocKind kind, int type, int series, int lines);
    bool Sell(std::string_view quantity, std::string_view amount, int rate, bool negative,
              bool includes_tax, bool exempt = false, bool untaxed = false);
    // On the last item, at its rate, or at `rate`; a general adjustment spreads over rates.
    bool Adjust(std::string_view amount, bool negative, Stage stage, int rate = -1);
    bool Pay(std::string_view amount, char qualifier, Fields* answer);
    bool Perceive(std::string_view name, std::string_view amount);
    bool Close(DocKind expected, Fields* answer);
    bool CloseAnyOpen(Fields* answer);
    bool Cancel();
    bool DailyClose(bool z);
    bool RequireIdle();
    bool RequireOpen(DocKind kind);
    void Refuse(unsigned bit) { error_ |= bit; }

    // Answers several families give alike.
    Fields ArgentineQuery(unsigned char opcode);
    Fields NonFiscal(unsigned char opcode, int type, int series);
    Fields DateTime() const;
    Fields InitData() const;
    Fields IvaRecord(bool first);

    const SimConfig& config_;
    const PrinterProfile& profile_;
    const FamilyTraits& traits_;
    unsigned error_ =
        0;           // error bits of the command being run (and bit 15 of the Chilean audit status)
    int lines_ = 0;  // lines printed so far

    OpenDocument doc_;
    std::map<int, unsigned> numbers_;  // last number of each series
    DayTotals day_;
    std::vector<ZReport> closes_;
    unsigned x_number_ = 0;
    bool day_started_ = false;  // a document since the last Z
    bool last_cancelled_ = false;
    bool buyer_stored_ = false;
    ClosedDocument last_document_;
    std::vector<Fields> iva_records_;
    std::size_t next_iva_record_ = 0;
    std::vector<Fields> records_;  // accumulated-report records being walked (8Ah..8Dh)
    std::size_t next_record_ = 0;
    std::map<std::pair<int, unsigned>, Amounts> documents_;  // fiscal documents by type, number
    std::string day_start_date_, day_start_time_;
    std::map<int, std::string> header_lines_;
    std::map<char, std::string> settings_;  // RG3561 configuration by letter
};

#endif
