#include "fiscal_machine_argentine.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "fiscal_format.h"

namespace {

constexpr int kNonFiscalType = 0x20;

struct LetterType {
    char letter;
    int type;
    int series;
    DocKind kind;
};

// 40h: the fiscal documents, by the letter the console sends.
constexpr LetterType kFiscalLetters[] = {
    {'A', 0x01, kSeriesA, DocKind::kFiscal},  {'B', 0x02, kSeriesBC, DocKind::kFiscal},
    {'C', 0x03, kSeriesBC, DocKind::kFiscal}, {'D', 0x04, kSeriesA, DocKind::kFiscal},
    {'E', 0x05, kSeriesBC, DocKind::kFiscal}, {'a', 0x07, kSeriesA, DocKind::kFiscal},
    {'b', 0x08, kSeriesBC, DocKind::kFiscal}, {'c', 0x09, kSeriesBC, DocKind::kFiscal},
    {'T', 0x0A, kSeriesBC, DocKind::kFiscal},
};

// 80h: the homologated non-fiscal documents, credit notes among them.
constexpr LetterType kHomologatedLetters[] = {
    {'R', 0x40, kSeriesCreditA, DocKind::kCredit},
    {'S', 0x41, kSeriesCreditBC, DocKind::kCredit},
    {'r', 0x43, kSeriesRemito, DocKind::kHomologated},
    {'x', 0x44, kSeriesHomologated, DocKind::kHomologated},
    {'s', 0x45, kSeriesRemito, DocKind::kHomologated},
    {'t', 0x46, kSeriesHomologated, DocKind::kHomologated},
    {'U', 0x47, kSeriesHomologated, DocKind::kHomologated},
    {'u', 0x48, kSeriesHomologated, DocKind::kHomologated},
};

// The auxiliary state of each stage of a fiscal document and of a credit note; the last row
// serves every other stage.
struct StageState {
    Stage stage;
    unsigned fiscal;
    unsigned credit;
};
constexpr StageState kStageStates[] = {
    {Stage::kText, 0x04, 0x11},     {Stage::kPaying, 0x06, 0x0D}, {Stage::kPaid, 0x07, 0x0D},
    {Stage::kAdjusted, 0x0A, 0x0F}, {Stage::kBonus, 0x0B, 0x0E},  {Stage::kPerception, 0x08, 0x10},
    {Stage::kSelling, 0x03, 0x0D},
};

const LetterType* FindLetter(std::span<const LetterType> table, std::string_view field) {
    if (field.size() != 1) return nullptr;
    for (const LetterType& entry : table)
        if (entry.letter == field[0]) return &entry;
    return nullptr;
}

bool IsNegative(std::string_view qualifier) {
    return qualifier == "m";
}

// The families whose auxiliary low byte has states for credit notes and homologated documents.
bool HasCreditStates(Family family) {
    switch (family) {
        case Family::kVK7V100:
        case Family::kMR6000MEV100:
        case Family::kVK7MV100:
            return false;
        default:
            return true;
    }
}

class ArgentineFamily : public FiscalFamily {
  public:
    using FiscalFamily::FiscalFamily;
    Fields Run(unsigned char opcode, const CommandFields& args) override;

  private:
    Fields ArgentineStatus() const;
    Fields DailyCloseAnswer(const DayTotals& day, unsigned number) const;
    Fields WorkingMemory() const;
    Fields ReadZ(const CommandFields& args);
    // Opens the document whose type letter the command names in `letters`; the answer is its
    // number, or nothing when the letter is unknown or the document cannot be opened.
    Fields OpenByLetter(std::span<const LetterType> letters, std::string_view letter);
};

}  // namespace

std::unique_ptr<FiscalFamily> MakeArgentineFamily(const SimConfig& config,
                                                  const PrinterProfile& profile) {
    return std::make_unique<ArgentineFamily>(config, profile);
}

ArgentineFamily::Fields ArgentineFamily::OpenByLetter(std::span<const LetterType> letters,
                                                      std::string_view letter) {
    const LetterType* type = FindLetter(letters, letter);
    if (type == nullptr) {
        Refuse(kFiscalBadField);
        return {};
    }
    if (!Open(type->kind, type->type, type->series, 6)) return {};
    return {Number8(doc_.number)};
}

ArgentineFamily::Fields ArgentineFamily::ArgentineStatus() const {
    unsigned aux = buyer_stored_ ? 0x2000 : 0;
    const bool credit_states = HasCreditStates(profile_.family);
    switch (doc_.kind) {
        case DocKind::kNone:
            aux |= 0x02;
            break;
        case DocKind::kNonFiscal:
            aux |= 0x05;
            break;
        case DocKind::kHomologated:
            if (!credit_states)
                aux |= 0x05;
            else if (doc_.type == 0x48)
                aux |= 0x13;
            else if (doc_.type == 0x43 || doc_.type == 0x45)
                aux |= 0x14;
            else if (doc_.type == 0x46 || doc_.type == 0x47)
                aux |= 0x15;
            else
                aux |= 0x17;
            break;
        case DocKind::kFiscal:
        case DocKind::kCredit: {
            const bool credit = doc_.kind == DocKind::kCredit && credit_states;
            const StageState* state =
                std::find_if(std::begin(kStageStates), std::end(kStageStates) - 1,
                             [&](const StageState& entry) { return entry.stage == doc_.stage; });
            aux |= credit ? state->credit : state->fiscal;
            break;
        }
    }
    unsigned document = doc_.kind != DocKind::kNone ? unsigned(doc_.type) << 8
                        : last_cancelled_           ? 1u
                                                    : 0u;
    auto last = [&](int series) { return Number8(numbers_.at(series)); };
    // The oldest printers answer only the last document number, and not the version request.
    if (profile_.id == 1) return {last(kSeriesBC)};
    if (profile_.family == Family::kVK7V100)
        return {last(kSeriesBC), Hex4(aux), last(kSeriesA), Hex4(document)};
    return {last(kSeriesBC),       Hex4(aux),
            last(kSeriesA),        Hex4(document),
            last(kSeriesCreditBC), last(kSeriesCreditA),
            last(kSeriesRemito)};
}

ArgentineFamily::Fields ArgentineFamily::Run(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case '*':
            return ArgentineStatus();
        case 0x7F:
            if (!traits_.knows_version_request) Refuse(kFiscalUnknownCommand);
            return Version();
        case 0xA1:
            return {};
        case 0x40:  // open a fiscal document
            return OpenByLetter(kFiscalLetters, Arg(args, 0));
        case 0x41:  // fiscal text
            if (RequireOpen(DocKind::kFiscal)) {
                doc_.stage = Stage::kText;
                ++lines_;
            }
            return {};
        case 0x42:  // item: description, quantity, amount, rate, M/m, K, display, T/base
            Sell(Arg(args, 1), Arg(args, 2), RateKey(Arg(args, 3)), IsNegative(Arg(args, 4)),
                 Arg(args, 7) != "B");
            return {};
        case 0x55:  // on the last item: description, amount, m/M, display, T/base
            Adjust(Arg(args, 1), IsNegative(Arg(args, 2)), doc_.stage);
            return {};
        case 0x54:  // general discount or surcharge
            Adjust(Arg(args, 1), IsNegative(Arg(args, 2)), Stage::kAdjusted);
            return {};
        case 0x6D:  // bonus, surcharge, container return: description, amount, rate, m/M
            Adjust(Arg(args, 1), IsNegative(Arg(args, 3)), Stage::kBonus, RateKey(Arg(args, 2)));
            return {};
        case 0x60:  // perceptions: rate or **.**, description, amount
            Perceive(Arg(args, 1), Arg(args, 2));
            return {};
        case 0x43: {  // subtotal
            if (!RequireOpen(DocKind::kFiscal)) return {};
            if (Arg(args, 0) == "P") lines_ += 1;
            return {std::to_string(doc_.items),
                    Money(doc_.amounts.total),
                    Money(doc_.amounts.iva),
                    Money(doc_.paid),
                    Money(0),
                    Money(0)};
        }
        case 0x44:
            Pay(Arg(args, 1), Arg(args, 2).empty() ? 'T' : Arg(args, 2)[0], &answer);
            return answer;
        case 0x45:
            Close(DocKind::kFiscal, &answer);
            return answer;
        case 0x48:
        case 0x49:
        case 0x4A:
            return NonFiscal(opcode, kNonFiscalType, kSeriesNonFiscal);
        case 0x80:  // open a homologated document: type letter, station, identification
            return OpenByLetter(kHomologatedLetters, Arg(args, 0));
        case 0x82:
        case 0x83:
        case 0x84:
        case 0x85:
        case 0x86:
            if (doc_.kind == DocKind::kHomologated || doc_.kind == DocKind::kCredit)
                ++lines_;
            else
                Refuse(kFiscalBadState);
            return {};
        case 0x81:
            if (doc_.kind == DocKind::kHomologated || doc_.kind == DocKind::kCredit)
                CloseAnyOpen(&answer);
            else
                Refuse(kFiscalBadState);
            return answer;
        case 0x98:
            Cancel();
            return {};
        case 0x39: {  // daily close: tail Z or X
            const bool z = Arg(args, 0) == "Z";
            if (!z && Arg(args, 0) != "X") {
                Refuse(kFiscalBadField);
                return {};
            }
            DayTotals day = day_;
            if (!DailyClose(z)) return {};
            return DailyCloseAnswer(day, z ? closes_.back().number : x_number_);
        }
        case 0x3A:
        case 0x3B:  // audit reports: printed only
            if (RequireIdle()) lines_ += 30;
            return {};
        case 0x3C:
            return ReadZ(args);
        case 0x37:
            return {"2000", std::to_string(closes_.size())};
        case 0x5D: {  // header or trailer line: number, text
            char* end = nullptr;
            std::string number(Arg(args, 0));
            long line = std::strtol(number.c_str(), &end, 10);
            if (number.empty() || *end != '\0')
                Refuse(kFiscalBadField);
            else
                header_lines_[int(line)] = std::string(Arg(args, 1));
            return {};
        }
        case 0x5E: {
            std::string number(Arg(args, 0));
            auto found = header_lines_.find(std::atoi(number.c_str()));
            return {found == header_lines_.end() ? std::string() : found->second};
        }
        case 0x62:  // buyer's data, kept for the next document
            if (RequireIdle()) buyer_stored_ = true;
            return {};
        case 0x67:
            return WorkingMemory();
        default:
            return ArgentineQuery(opcode);
    }
}

// 39h: Número de reporte, DF cancelados, DNFH emitidos, DNF emitidos, DF emitidos, último B/C,
// último A, ventas, IVA, impuestos internos, percepciones, IVA no inscripto, última NC B/C,
// última NC A, ventas en NC, IVA en NC, internos en NC, percepciones en NC, IVA no inscripto
// en NC, último remito.
ArgentineFamily::Fields ArgentineFamily::DailyCloseAnswer(const DayTotals& day,
                                                          unsigned number) const {
    Amounts sales = day.Sum(DocKind::kFiscal);
    Amounts credits = day.Sum(DocKind::kCredit);
    auto last = [&](int series) { return Number8(numbers_.at(series)); };
    return {Number4(number),
            std::to_string(day.fiscal_cancelled),
            std::to_string(day.homologated_emitted + day.Emitted(DocKind::kCredit)),
            std::to_string(day.nonfiscal_emitted),
            std::to_string(day.Emitted(DocKind::kFiscal)),
            last(kSeriesBC),
            last(kSeriesA),
            Money(sales.total),
            Money(sales.iva),
            Money(0),
            Money(sales.tributos),
            Money(0),
            last(kSeriesCreditBC),
            last(kSeriesCreditA),
            Money(credits.total),
            Money(credits.iva),
            Money(0),
            Money(credits.tributos),
            Money(0),
            last(kSeriesRemito)};
}

ArgentineFamily::Fields ArgentineFamily::WorkingMemory() const {
    Fields fields = DailyCloseAnswer(day_, 0);
    fields.erase(fields.begin());  // 67h has no report number
    return fields;
}

// 3Ch: number of a Z, then 'F' (fiscal documents) or 'C' (credit notes).
ArgentineFamily::Fields ArgentineFamily::ReadZ(const CommandFields& args) {
    std::string text(Arg(args, 0));
    char* end = nullptr;
    unsigned long number = std::strtoul(text.c_str(), &end, 10);
    for (const ZReport& report : closes_) {
        if (text.empty() || *end != '\0' || report.number != number) continue;
        Amounts sums = report.day.Sum(Arg(args, 1) == "C" ? DocKind::kCredit : DocKind::kFiscal);
        return {report.date, Money(sums.total),    Money(sums.iva),
                Money(0),    Money(sums.tributos), Money(0)};
    }
    Refuse(kFiscalBadField);
    return {};
}
