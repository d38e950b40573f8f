// The books of the stand-in printer: the document in progress, what each document type sold
// during the fiscal day, and the daily closes (Z) already made.
#ifndef TALLYSIM_FISCAL_LEDGER_H
#define TALLYSIM_FISCAL_LEDGER_H

#include <map>
#include <string>
#include <vector>

// Amounts are in currency units; totals are rounded to cents, taxed parts are not (answers
// show them rounded).
double RoundCents(double amount);

// Tax rates are keyed in hundredths of a percent (21.00 % is 2100).
struct TaxAmounts {
    double net = 0;
    double iva = 0;
};

// Money of one document, or the sum of several.
struct Amounts {
    double total = 0;
    double exento = 0;
    double no_gravado = 0;
    double gravado = 0;
    double iva = 0;
    double tributos = 0;  // perceptions and other taxes
    std::map<int, TaxAmounts> by_rate;
    std::map<std::string, double> tributos_by_name;

    void Add(const Amounts& other);
    // A taxed sale: `gross` includes the tax when `includes_tax`, else it is the net amount.
    // Negative amounts take back.
    void AddTaxed(double gross, int rate, bool includes_tax);
    void AddUntaxed(double amount, bool exempt);
    void AddTributo(const std::string& name, double amount);
};

enum class DocKind { kNone, kFiscal, kCredit, kNonFiscal, kHomologated };

// Where the printer is inside a document: what the auxiliary status reports.
enum class Stage {
    kIdle,
    kSelling,     // open, items may be sold
    kText,        // a fiscal text line was just printed
    kPaying,      // at least one payment
    kPaid,        // the total is paid
    kAdjusted,    // a general discount or surcharge
    kBonus,       // a bonus, surcharge or container return
    kPerception,  // perceptions entered
    kNonFiscalText,
};

struct OpenDocument {
    DocKind kind = DocKind::kNone;
    int type = 0;    // the family's code of the document type
    int series = 0;  // numbering series: several types may share one
    unsigned number = 0;
    Stage stage = Stage::kIdle;
    Amounts amounts;
    unsigned items = 0;
    double paid = 0;
    int last_rate = 0;  // of the last item, for an operation on it
    bool last_includes_tax = true;

    bool Fiscal() const { return kind == DocKind::kFiscal || kind == DocKind::kCredit; }
    double Due() const { return RoundCents(amounts.total - paid); }
};

// What one document type did during a fiscal day.
struct TypeTotals {
    unsigned first = 0;
    unsigned last = 0;
    unsigned emitted = 0;
    unsigned cancelled = 0;
    DocKind kind = DocKind::kFiscal;
    Amounts amounts;
};

struct DayTotals {
    std::map<int, TypeTotals> by_type;
    unsigned fiscal_cancelled = 0;
    unsigned nonfiscal_emitted = 0;
    unsigned homologated_emitted = 0;

    unsigned Emitted(DocKind kind) const;
    Amounts Sum(DocKind kind) const;
};

struct ZReport {
    unsigned number = 0;
    std::string date;  // AAMMDD
    DayTotals day;
};

// A closed document, as the IVA information of the last document reports it.
struct ClosedDocument {
    DocKind kind = DocKind::kNone;
    Amounts amounts;
};

#endif
