// The fiscal state machine of a printer model: it runs the commands of the model's family
// (open a document, sell, pay, close, daily closes, non-fiscal documents, reports) against its
// books and answers in the family's layout. Not thread-safe: FiscalPrinter locks around it.
#ifndef TALLYSIM_FISCAL_MACHINE_H
#define TALLYSIM_FISCAL_MACHINE_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "command_answer.h"
#include "fiscal_ledger.h"
#include "printer_profiles.h"
#include "sim_config.h"

// The fields of a command after its opcode, split at FS (a command without fields has none).
using CommandFields = std::vector<std::string_view>;

// Field `i` of a command, or the empty text when the command has fewer fields.
inline std::string_view Arg(const CommandFields& args, std::size_t i) {
    return i < args.size() ? args[i] : std::string_view();
}

class FiscalMachine {
  public:
    FiscalMachine(const SimConfig& config, const PrinterProfile& profile);

    CommandAnswer Execute(std::string_view command);
    // Status words as they stand (the answer of A1h).
    CommandAnswer StatusWords() const;

  private:
    using Fields = std::vector<std::string>;

    // One handler per layout of command set; each gives the data fields and sets errors.
    Fields RunArgentine(unsigned char opcode, const CommandFields& args);
    Fields RunRg3561(unsigned char opcode, const CommandFields& args);
    Fields RunLatin(unsigned char opcode, const CommandFields& args);
    Fields RunMexico(unsigned char opcode, const CommandFields& args);
    Fields RunChile(unsigned char opcode, const CommandFields& args);

    // Status answers.
    Fields ArgentineStatus() const;
    Fields Rg3561Status(const CommandFields& args) const;
    Fields LatinStatus() const;
    Fields MexicoStatus() const;
    Fields ChileStatus() const;
    Fields Version() const;
    unsigned FiscalWord() const;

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

    // Argentine answers.
    Fields DailyCloseAnswer(const DayTotals& day, unsigned number) const;
    Fields WorkingMemory() const;
    Fields ReadZ(const CommandFields& args);
    Fields DateTime() const;
    Fields InitData() const;
    Fields ArgentineQuery(unsigned char opcode);
    Fields NonFiscal(unsigned char opcode, int type, int series);
    Fields IvaRecord(bool first);

    // RG3561 parts (fiscal_machine_rg3561.cpp).
    Fields Rg3561Close(bool z);
    Fields Rg3561StartRecords(unsigned char opcode, const CommandFields& args);
    Fields Rg3561NextRecord();
    Fields Rg3561Config(unsigned char opcode, const CommandFields& args);
    bool Rg3561Open(std::string_view type);
    int Rg3561State() const;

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

// Splits the fields of a command (the bytes after its opcode) at FS.
CommandFields SplitCommandFields(std::string_view command);

#endif
