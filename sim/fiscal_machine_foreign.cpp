// The families of Panama and Venezuela, Mexico and Chile: command sets of their own over the
// same fiscal books.
#include "fiscal_machine_foreign.h"

#include "fiscal_format.h"

namespace {

// Numbering series of these families.
enum Series { kInvoices = 101, kDebitNotes, kCreditNotes, kNonFiscal };

// Document types of the Panama and Venezuela status answer (bits 8..15 of field 3).
enum LatinType { kLatinInvoice = 1, kLatinDebit = 2, kLatinCredit = 3, kLatinNonFiscal = 4 };

// One command set per layout over the shared books.
class ForeignFamily : public FiscalFamily {
  public:
    using FiscalFamily::FiscalFamily;
    Fields Run(unsigned char opcode, const CommandFields& args) override;

  private:
    Fields RunLatin(unsigned char opcode, const CommandFields& args);
    Fields LatinStatus() const;
    Fields RunMexico(unsigned char opcode, const CommandFields& args);
    Fields MexicoStatus() const;
    Fields RunChile(unsigned char opcode, const CommandFields& args);
    Fields ChileStatus() const;
};

}  // namespace

std::unique_ptr<FiscalFamily> MakeForeignFamily(const SimConfig& config,
                                                const PrinterProfile& profile) {
    return std::make_unique<ForeignFamily>(config, profile);
}

ForeignFamily::Fields ForeignFamily::Run(unsigned char opcode, const CommandFields& args) {
    switch (traits_.layout) {
        case StatusLayout::kLatin:
            return RunLatin(opcode, args);
        case StatusLayout::kMexico:
            return RunMexico(opcode, args);
        default: {  // the Chilean layout
            Fields answer = RunChile(opcode, args);
            // The audit model marks its longer status answer.
            if (opcode == 'S' && profile_.family == Family::kMCHAUDV100) error_ |= 0x8000;
            return answer;
        }
    }
}

// ---- Panama and Venezuela ----

// Estado auxiliar (two bytes), estado de documento, último documento fiscal, último no fiscal.
ForeignFamily::Fields ForeignFamily::LatinStatus() const {
    unsigned aux = 0;
    switch (doc_.kind) {
        case DocKind::kNone:
            aux = day_started_ ? 0x02 : 0x01;
            break;
        case DocKind::kNonFiscal:
            aux = 0x06;
            break;
        default:
            if (doc_.stage == Stage::kText)
                aux = 0x04;
            else if ((doc_.stage == Stage::kPaying || doc_.stage == Stage::kPaid) &&
                     profile_.family == Family::kM60880PAV100)
                aux = 0x13;
            else
                aux = 0x03;
            break;
    }
    unsigned document = doc_.kind != DocKind::kNone ? unsigned(doc_.type) << 8
                        : last_cancelled_           ? 1u
                                                    : 0u;
    unsigned last_fiscal = std::max(numbers_.count(kInvoices) ? numbers_.at(kInvoices) : 0u,
                                    numbers_.count(kCreditNotes) ? numbers_.at(kCreditNotes) : 0u);
    return {Hex4(aux), Hex4(document), Number8(last_fiscal),
            Number8(numbers_.count(kNonFiscal) ? numbers_.at(kNonFiscal) : 0u)};
}

ForeignFamily::Fields ForeignFamily::RunLatin(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case '*':
            return LatinStatus();
        case 0x38: {  // Venezuela's status: last fiscal document, state of the printer
            if (profile_.family != Family::kMR300VEV100) return {};
            int state = doc_.kind == DocKind::kNone ? 0 : doc_.kind == DocKind::kNonFiscal ? 2 : 1;
            return {Number8(numbers_.count(kInvoices) ? numbers_.at(kInvoices) : 0u),
                    std::to_string(state)};
        }
        case 0x7F:
            return Version();
        case 0x40: {  // 'A' invoice, 'D' debit note, 'C' credit note
            std::string_view type = Arg(args, 0);
            if (type == "A")
                Open(DocKind::kFiscal, kLatinInvoice, kInvoices, 6);
            else if (type == "D")
                Open(DocKind::kFiscal, kLatinDebit, kDebitNotes, 6);
            else if (type == "C")
                Open(DocKind::kCredit, kLatinCredit, kCreditNotes, 6);
            else
                Refuse(kFiscalBadField);
            return {};
        }
        case 0x41:
            if (RequireOpen(DocKind::kFiscal)) {
                doc_.stage = Stage::kText;
                ++lines_;
            }
            return {};
        case 0x42:  // description, quantity, unit price, rate, M/m
            Sell(Arg(args, 1), Arg(args, 2), RateKey(Arg(args, 3)), Arg(args, 4) == "m", false);
            return {};
        case 0xB3:  // discount on the last item
            Adjust(Arg(args, 1), true, doc_.stage);
            return {};
        case 0x43:
            if (!RequireOpen(DocKind::kFiscal)) return {};
            return {std::to_string(doc_.items), Money(doc_.amounts.total), Money(doc_.amounts.iva)};
        case 0x44: {  // 'T' payment, 'C' cancels the document, 'D' discount, 'R' surcharge
            std::string_view qualifier = Arg(args, 2);
            if (qualifier == "C")
                Cancel();
            else if (qualifier == "D" || qualifier == "R")
                Adjust(Arg(args, 1), qualifier == "D", Stage::kAdjusted);
            else
                Pay(Arg(args, 1), 'T', &answer);
            return answer;
        }
        case 0x45:
            Close(DocKind::kFiscal, &answer);
            return answer;
        case 0x48:
        case 0x49:
        case 0x4A:
            return NonFiscal(opcode, kLatinNonFiscal, kNonFiscal);
        case 0x98:
            Cancel();
            return {};
        case 0x39: {  // 'Z' or 'X' (Venezuela's X entry sends no letter)
            const bool z = Arg(args, 0) == "Z";
            DayTotals day = day_;
            if (!DailyClose(z)) return {};
            const Amounts sales = day.Sum(DocKind::kFiscal);
            const std::string number = Number4(z ? closes_.back().number : x_number_);
            const std::string fiscal = std::to_string(day.Emitted(DocKind::kFiscal));
            const std::string credit = std::to_string(day.Emitted(DocKind::kCredit));
            const std::string nonfiscal = std::to_string(day.nonfiscal_emitted);
            // The counts of the day come before its amounts. The 37000 and the 4700 count
            // invoices, debit notes and credit notes apart; debit notes are not kept here.
            if (profile_.id == 58 || profile_.id == 65) {
                return {number,          fiscal, "0", credit, nonfiscal, Money(sales.total),
                        Money(sales.iva)};
            }
            return {number, fiscal, nonfiscal, Money(sales.total), Money(sales.iva)};
        }
        case 0x59:
            return DateTime();
        default:
            return {};
    }
}

// ---- Mexico ----

// Estado auxiliar (one character), último comprobante fiscal, último de devolución, último
// documento no fiscal.
ForeignFamily::Fields ForeignFamily::MexicoStatus() const {
    const char* state = "E";  // en espera
    if (doc_.kind == DocKind::kFiscal) state = "F";
    if (doc_.kind == DocKind::kCredit) state = "D";
    if (doc_.kind == DocKind::kNonFiscal) state = "N";
    auto last = [&](int series) {
        return Number8(numbers_.count(series) ? numbers_.at(series) : 0u);
    };
    return {state, last(kInvoices), last(kCreditNotes), last(kNonFiscal)};
}

ForeignFamily::Fields ForeignFamily::RunMexico(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case '*':
            return MexicoStatus();
        case 0x7F:
            return Version();
        case 0x41:  // open a fiscal receipt
            Open(DocKind::kFiscal, 1, kInvoices, 6);
            return {};
        case 0x43:  // open a return receipt
            Open(DocKind::kCredit, 2, kCreditNotes, 6);
            return {};
        case 0x4A:  // text with amount: text, amount, rate
            Sell("1", Arg(args, 1), RateKey(Arg(args, 2)), false, true);
            return {};
        case 0x4B:  // payment: description, amount
            Pay(Arg(args, 1), 'T', &answer);
            return answer;
        case 0x42:
            Close(DocKind::kFiscal, &answer);
            return answer;
        case 0x44:
            Close(DocKind::kCredit, &answer);
            return answer;
        case 0x45:
            Open(DocKind::kNonFiscal, 3, kNonFiscal, 3);
            return {};
        case 0x49:
            if (doc_.kind != DocKind::kNone)
                ++lines_;
            else
                Refuse(kFiscalBadState);
            return {};
        case 0x46:
            Close(DocKind::kNonFiscal, &answer);
            return answer;
        case 0x4C:
            Cancel();
            return {};
        case 0x47:  // opening the daily global report: nothing to answer yet
            RequireIdle();
            return {};
        case 0x48:  // closing it is the Z
            if (DailyClose(true)) return {Number4(closes_.back().number)};
            return {};
        case 0x69:
            return DateTime();
        default:
            return {};
    }
}

// ---- Chile ----

// The 53h answer: última boleta, estado auxiliar (one character), número de zeta, total del
// día, gran total, número de caja, número de serie; the audit model adds the date, the time
// and its version, and marks the longer answer with bit 15 of the fiscal status.
ForeignFamily::Fields ForeignFamily::ChileStatus() const {
    const char* state = day_started_ ? "J" : "I";
    if (doc_.Fiscal()) state = "F";
    if (doc_.kind == DocKind::kNonFiscal) state = "N";
    double grand_total = 0;
    for (const ZReport& report : closes_) grand_total += report.day.Sum(DocKind::kFiscal).total;
    const double today = day_.Sum(DocKind::kFiscal).total;
    std::string serial = profile_.id == 9 ? "CL-00012345" : Cp850(profile_.reported) + " 00012345";
    Fields fields = {Number8(numbers_.count(kInvoices) ? numbers_.at(kInvoices) : 0u),
                     state,
                     Number4(closes_.empty() ? 0 : closes_.back().number),
                     Money(today),
                     Money(grand_total + today),
                     "0001",
                     serial};
    if (profile_.family == Family::kMCHAUDV100) {
        fields.back() = "00012345";
        fields.push_back(Today());
        fields.push_back(Now("%H%M%S"));
        fields.push_back(Cp850(profile_.reported) + " V: 01.00");
    }
    return fields;
}

ForeignFamily::Fields ForeignFamily::RunChile(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case 'S':
            return ChileStatus();
        case 0x46:  // 'B' boleta, 'F' factura
            if (Arg(args, 0) == "B" || Arg(args, 0) == "F" || Arg(args, 0).empty()) {
                if (Open(DocKind::kFiscal, Arg(args, 0) == "F" ? 2 : 1, kInvoices, 6))
                    answer.push_back(Number8(doc_.number));
            } else {
                Refuse(kFiscalBadField);
            }
            return answer;
        case 0x50:
            if (doc_.kind != DocKind::kNone)
                ++lines_;
            else
                Refuse(kFiscalBadState);
            return {};
        case 0x56:  // item: description, quantity, unit price, M/m
            Sell(Arg(args, 1), Arg(args, 2), 1900, Arg(args, 3) == "m", true);
            return {};
        case 0x55:
            if (!RequireOpen(DocKind::kFiscal)) return {};
            return {Money(doc_.amounts.total)};
        case 0x4F:
            Pay(Arg(args, 1), 'T', &answer);
            return answer;
        case 0x47: {
            double total = doc_.amounts.total;
            if (Close(DocKind::kFiscal, &answer)) answer.push_back(Money(total));
            return answer;
        }
        case 0x48:
            Cancel();
            return {};
        case 0x4E:
            if (Open(DocKind::kNonFiscal, 3, kNonFiscal, 3)) answer.push_back(Number8(doc_.number));
            return answer;
        case 0x4D:
            Close(DocKind::kNonFiscal, &answer);
            return answer;
        case 0x58:
        case 0x5A:
            DailyClose(opcode == 0x5A);
            return {};
        case 0x41:
        case 0x43:
        case 0x44:
        case 0x54:
            return {};
        default:
            // Commands of other protocols, the status request '*' and the version request
            // among them, are not known; the answer still carries the status fields, which is
            // how a console tells these printers apart.
            Refuse(kFiscalUnknownCommand);
            return ChileStatus();
    }
}
