// The fiscal state machine: the operations every family shares, the Argentine command set
// (2Ah status, 40h..4Ah documents, 39h daily closes, 70h/71h tax information, ...) and the
// status and version answers of each layout. The RG3561 commands are in
// fiscal_machine_rg3561.cpp, the Latin American sets in fiscal_machine_foreign.cpp.
#include "fiscal_machine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "codepage.h"
#include "fiscal_format.h"

namespace {

constexpr char FS = 0x1C;

// Numbering series of the Argentine families: several document types share one.
enum Series {
    kSeriesA = 1,
    kSeriesBC,
    kSeriesCreditA,
    kSeriesCreditBC,
    kSeriesRemito,
    kSeriesHomologated,
    kSeriesNonFiscal,
};

constexpr int kNonFiscalType = 0x20;
constexpr std::size_t kKeptDocuments = 10000;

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

}  // namespace

CommandFields SplitCommandFields(std::string_view command) {
    CommandFields fields;
    if (command.size() <= 1) return fields;
    std::string_view rest = command.substr(1);
    if (!rest.empty() && rest[0] == FS)
        rest.remove_prefix(1);
    else if (rest.empty())
        return fields;
    while (true) {
        std::size_t cut = rest.find(FS);
        fields.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return fields;
}

FiscalMachine::FiscalMachine(const SimConfig& config, const PrinterProfile& profile)
    : config_(config), profile_(profile), traits_(TraitsOf(profile.family)) {
    // A printer fresh from the factory floor has sold nothing, but its numbers are not 0.
    for (int series = kSeriesA; series <= kSeriesNonFiscal; ++series) numbers_[series] = 0;
    settings_ = {{'B', "5000.00"},   {'C', "P"},  {'L', "P"}, {'P', "F"}, {'R', "P"},
                 {'S', "Su vuelto"}, {'A', "P"},  {'D', "N"}, {'E', "N"}, {'H', "A"},
                 {'I', "N"},         {'8', "10"}, {'9', "P"}};
    if (profile.id == 68) settings_['F'] = "300";
    day_start_date_ = Today();
    day_start_time_ = Now("%H%M%S");
}

CommandAnswer FiscalMachine::Execute(std::string_view command) {
    CommandAnswer answer;
    error_ = 0;
    if (!command.empty()) {
        const auto opcode = static_cast<unsigned char>(command[0]);
        const CommandFields args = SplitCommandFields(command);
        const int lines_before = lines_;
        switch (traits_.layout) {
            case StatusLayout::kArgentine:
                answer.fields = RunArgentine(opcode, args);
                break;
            case StatusLayout::kRg3561:
                answer.fields = RunRg3561(opcode, args);
                break;
            case StatusLayout::kLatin:
                answer.fields = RunLatin(opcode, args);
                break;
            case StatusLayout::kMexico:
                answer.fields = RunMexico(opcode, args);
                break;
            case StatusLayout::kChile:
                answer.fields = RunChile(opcode, args);
                // The audit model marks its longer status answer.
                if (opcode == 'S' && profile_.family == Family::kMCHAUDV100) error_ |= 0x8000;
                break;
        }
        answer.lines_printed = lines_ - lines_before;
    }
    CommandAnswer words = StatusWords();
    answer.printer_status = words.printer_status;
    answer.fiscal_status =
        config_.fiscal_status_given ? config_.fiscal_status : words.fiscal_status | error_;
    return answer;
}

CommandAnswer FiscalMachine::StatusWords() const {
    CommandAnswer answer;
    answer.printer_status =
        config_.printer_status_given ? config_.printer_status : kPrinterBufferEmpty;
    answer.fiscal_status = config_.fiscal_status_given ? config_.fiscal_status : FiscalWord();
    return answer;
}

unsigned FiscalMachine::FiscalWord() const {
    unsigned word = kFiscalInitialized;
    if (doc_.Fiscal()) word |= kFiscalDocumentOpen;
    if (doc_.kind != DocKind::kNone) word |= kFiscalAnyDocumentOpen;
    return word;
}

FiscalMachine::Fields FiscalMachine::Version() const {
    std::string model = config_.model_given ? config_.model : Cp850(profile_.reported);
    if (!traits_.knows_version_request) return {};
    if (traits_.layout != StatusLayout::kRg3561) return {model, config_.firmware};
    // Versión, marca, nombre del producto, versión motor, fecha firmware, versión protocolo.
    std::string product = profile_.reported;
    if (std::size_t cut = product.find(" V:"); cut != std::string::npos) product.resize(cut);
    std::string brand = product.substr(0, product.find('/'));
    return {model, brand, product, config_.firmware, "260101", "RG3561"};
}

// ---- operations shared by the families ----

bool FiscalMachine::RequireIdle() {
    if (doc_.kind == DocKind::kNone) return true;
    Refuse(kFiscalBadState);
    return false;
}

bool FiscalMachine::RequireOpen(DocKind kind) {
    bool ok = kind == DocKind::kFiscal ? doc_.Fiscal() : doc_.kind == kind;
    if (!ok) Refuse(kFiscalBadState);
    return ok;
}

bool FiscalMachine::Open(DocKind kind, int type, int series, int lines) {
    if (!RequireIdle()) return false;
    doc_ = OpenDocument{};
    doc_.kind = kind;
    doc_.type = type;
    doc_.series = series;
    doc_.number = numbers_[series] + 1;
    doc_.stage = kind == DocKind::kNonFiscal ? Stage::kNonFiscalText : Stage::kSelling;
    day_started_ = true;
    last_cancelled_ = false;
    lines_ += lines;
    return true;
}

bool FiscalMachine::Sell(std::string_view quantity, std::string_view amount, int rate,
                         bool negative, bool includes_tax, bool exempt, bool untaxed) {
    double count = 1, price = 0;
    if (!ParseAmount(quantity, &count) || !ParseAmount(amount, &price) || rate < 0) {
        Refuse(kFiscalBadField);
        return false;
    }
    if (!doc_.Fiscal() || doc_.stage == Stage::kPaying || doc_.stage == Stage::kPaid) {
        Refuse(kFiscalBadState);
        return false;
    }
    double gross = RoundCents(count * price) * (negative ? -1 : 1);
    if (exempt || untaxed) {
        doc_.amounts.AddUntaxed(gross, exempt);
    } else {
        doc_.amounts.AddTaxed(gross, rate, includes_tax);
    }
    doc_.items += negative ? 0 : 1;
    doc_.last_rate = rate;
    doc_.last_includes_tax = includes_tax;
    doc_.stage = Stage::kSelling;
    lines_ += 2;
    return true;
}

bool FiscalMachine::Adjust(std::string_view amount, bool negative, Stage stage, int rate) {
    double value = 0;
    if (!ParseAmount(amount, &value)) {
        Refuse(kFiscalBadField);
        return false;
    }
    if (!doc_.Fiscal() || doc_.items == 0 || doc_.stage == Stage::kPaying ||
        doc_.stage == Stage::kPaid) {
        Refuse(kFiscalBadState);
        return false;
    }
    value = std::fabs(value) * (negative ? -1 : 1);
    if (stage == Stage::kAdjusted && !doc_.amounts.by_rate.empty()) {
        // A general discount is spread over the rates in proportion to what each sold.
        double base = 0;
        for (const auto& [rate, tax] : doc_.amounts.by_rate) base += tax.net + tax.iva;
        const auto rates = doc_.amounts.by_rate;
        for (const auto& [rate, tax] : rates) {
            double share = base != 0 ? value * (tax.net + tax.iva) / base : 0;
            doc_.amounts.AddTaxed(share, rate, true);
        }
    } else {
        doc_.amounts.AddTaxed(value, rate >= 0 ? rate : doc_.last_rate, doc_.last_includes_tax);
    }
    doc_.stage = stage;
    lines_ += 1;
    return true;
}

bool FiscalMachine::Pay(std::string_view amount, char qualifier, Fields* answer) {
    double value = 0;
    if (!ParseAmount(amount, &value) || value < 0) {
        Refuse(kFiscalBadField);
        return false;
    }
    if (!doc_.Fiscal() || doc_.items == 0) {
        Refuse(kFiscalBadState);
        return false;
    }
    switch (qualifier) {
        case 'T':  // a payment
            doc_.paid = RoundCents(doc_.paid + value);
            break;
        case 'C':  // a payment taken back
        case 'R':
            doc_.paid = RoundCents(std::max(0.0, doc_.paid - value));
            break;
        default:
            Refuse(kFiscalBadField);
            return false;
    }
    doc_.stage = doc_.Due() <= 0 ? Stage::kPaid : Stage::kPaying;
    lines_ += 1;
    // Vuelto o monto por saldar: what is still due, or the change.
    answer->push_back(Money(std::fabs(doc_.Due())));
    return true;
}

bool FiscalMachine::Perceive(std::string_view name, std::string_view amount) {
    double value = 0;
    if (!ParseAmount(amount, &value)) {
        Refuse(kFiscalBadField);
        return false;
    }
    if (!doc_.Fiscal() || doc_.items == 0 || doc_.stage == Stage::kPaid) {
        Refuse(kFiscalBadState);
        return false;
    }
    doc_.amounts.AddTributo(std::string(name), value);
    doc_.stage = Stage::kPerception;
    lines_ += 1;
    return true;
}

// Closes the document in progress: it gets its number, enters the day's totals and becomes
// the last document whose tax information 70h reports.
bool FiscalMachine::Close(DocKind expected, Fields* answer) {
    const bool fiscal_wanted = expected == DocKind::kFiscal;
    if (fiscal_wanted ? !doc_.Fiscal() : doc_.kind != expected) {
        Refuse(kFiscalBadState);
        return false;
    }
    numbers_[doc_.series] = doc_.number;
    TypeTotals& totals = day_.by_type[doc_.type];
    if (totals.emitted == 0 && totals.cancelled == 0) totals.first = doc_.number;
    totals.last = doc_.number;
    totals.kind = doc_.kind;
    ++totals.emitted;
    totals.amounts.Add(doc_.amounts);
    if (doc_.kind == DocKind::kNonFiscal) ++day_.nonfiscal_emitted;
    if (doc_.kind == DocKind::kHomologated) ++day_.homologated_emitted;
    if (doc_.Fiscal()) {
        last_document_.kind = doc_.kind;
        last_document_.amounts = doc_.amounts;
        // Kept for the report of one document (8Ch); the oldest go first.
        if (documents_.size() >= kKeptDocuments) documents_.erase(documents_.begin());
        documents_[{doc_.type, doc_.number}] = doc_.amounts;
    }
    if (answer != nullptr) answer->push_back(Number8(doc_.number));
    lines_ += doc_.Fiscal() ? 6 : 3;
    doc_ = OpenDocument{};
    buyer_stored_ = false;
    return true;
}

bool FiscalMachine::CloseAnyOpen(Fields* answer) {
    return Close(doc_.Fiscal() ? DocKind::kFiscal : doc_.kind, answer);
}

bool FiscalMachine::Cancel() {
    if (doc_.kind == DocKind::kNone) {
        Refuse(kFiscalBadState);
        return false;
    }
    if (doc_.Fiscal()) {
        // A cancelled fiscal document uses up its number.
        numbers_[doc_.series] = doc_.number;
        TypeTotals& totals = day_.by_type[doc_.type];
        if (totals.emitted == 0 && totals.cancelled == 0) totals.first = doc_.number;
        totals.last = doc_.number;
        totals.kind = doc_.kind;
        ++totals.cancelled;
        ++day_.fiscal_cancelled;
    }
    doc_ = OpenDocument{};
    buyer_stored_ = false;
    last_cancelled_ = true;
    lines_ += 2;
    return true;
}

bool FiscalMachine::DailyClose(bool z) {
    if (!RequireIdle()) return false;
    if (z) {
        ZReport report;
        report.number = closes_.empty() ? 1 : closes_.back().number + 1;
        report.date = Today();
        report.day = day_;
        closes_.push_back(report);
        day_ = DayTotals{};
        day_started_ = false;
        day_start_date_ = Today();
        day_start_time_ = Now("%H%M%S");
        lines_ += 24;
    } else {
        ++x_number_;
        lines_ += 16;
    }
    return true;
}

// ---- the Argentine command set ----

FiscalMachine::Fields FiscalMachine::ArgentineStatus() const {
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

FiscalMachine::Fields FiscalMachine::RunArgentine(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case '*':
            return ArgentineStatus();
        case 0x7F:
            if (!traits_.knows_version_request) Refuse(kFiscalUnknownCommand);
            return Version();
        case 0xA1:
            return {};
        case 0x40: {  // open a fiscal document
            const LetterType* type = FindLetter(kFiscalLetters, Arg(args, 0));
            if (type == nullptr) {
                Refuse(kFiscalBadField);
                return {};
            }
            if (Open(type->kind, type->type, type->series, 6))
                answer.push_back(Number8(doc_.number));
            return answer;
        }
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
        case 0x80: {  // open a homologated document: type letter, station, identification
            const LetterType* type = FindLetter(kHomologatedLetters, Arg(args, 0));
            if (type == nullptr) {
                Refuse(kFiscalBadField);
                return {};
            }
            if (Open(type->kind, type->type, type->series, 6))
                answer.push_back(Number8(doc_.number));
            return answer;
        }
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

// Queries both Argentine protocols answer alike; other opcodes are accepted without data.
FiscalMachine::Fields FiscalMachine::ArgentineQuery(unsigned char opcode) {
    switch (opcode) {
        case 0x59:
            return DateTime();
        case 0x70:
        case 0x71:
            return IvaRecord(opcode == 0x70);
        case 0x73:
            return InitData();
        default:
            return {};
    }
}

// 48h opens a non-fiscal document, 49h prints a line of it, 4Ah closes it.
FiscalMachine::Fields FiscalMachine::NonFiscal(unsigned char opcode, int type, int series) {
    Fields answer;
    if (opcode == 0x48) Open(DocKind::kNonFiscal, type, series, 3);
    if (opcode == 0x49 && RequireOpen(DocKind::kNonFiscal)) ++lines_;
    if (opcode == 0x4A) Close(DocKind::kNonFiscal, &answer);
    return answer;
}

// 39h: Número de reporte, DF cancelados, DNFH emitidos, DNF emitidos, DF emitidos, último B/C,
// último A, ventas, IVA, impuestos internos, percepciones, IVA no inscripto, última NC B/C,
// última NC A, ventas en NC, IVA en NC, internos en NC, percepciones en NC, IVA no inscripto
// en NC, último remito.
FiscalMachine::Fields FiscalMachine::DailyCloseAnswer(const DayTotals& day, unsigned number) const {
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

FiscalMachine::Fields FiscalMachine::WorkingMemory() const {
    Fields fields = DailyCloseAnswer(day_, 0);
    fields.erase(fields.begin());  // 67h has no report number
    return fields;
}

// 3Ch: number of a Z, then 'F' (fiscal documents) or 'C' (credit notes).
FiscalMachine::Fields FiscalMachine::ReadZ(const CommandFields& args) {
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

// 73h: CUIT, razón social, registro, punto de venta, inicio de actividades, ingresos brutos,
// responsabilidad frente al IVA.
FiscalMachine::Fields FiscalMachine::InitData() const {
    return {"30123456789", "TALLYSIM S.A.", "TS00000001", "0001", "010101", "901-123456-7", "I"};
}

FiscalMachine::Fields FiscalMachine::DateTime() const {
    return {Now("%y%m%d"), Now("%H%M%S")};
}

// 70h starts the walk over the tax information of the last fiscal document, 71h goes on; a
// record with code 0 ends it. Codes: 1 IVA of fiscal documents (rate, net, IVA, IVA not
// registered, internal taxes), 2 their perceptions, 3 and 4 the same for credit notes, 5 and 6
// the totals the printer computed, 7 and 8 perceptions by description.
FiscalMachine::Fields FiscalMachine::IvaRecord(bool first) {
    if (first) {
        iva_records_.clear();
        next_iva_record_ = 0;
        const Amounts& amounts = last_document_.amounts;
        const bool credit = last_document_.kind == DocKind::kCredit;
        if (last_document_.kind != DocKind::kNone) {
            for (const auto& [rate, tax] : amounts.by_rate)
                iva_records_.push_back({credit ? "3" : "1", Rate(rate), Money(RoundCents(tax.net)),
                                        Money(RoundCents(tax.iva)), Money(0), Money(0)});
            if (amounts.exento != 0 || amounts.no_gravado != 0)
                iva_records_.push_back({credit ? "3" : "1", Rate(0),
                                        Money(amounts.exento + amounts.no_gravado), Money(0),
                                        Money(0), Money(0)});
            if (amounts.tributos != 0)
                iva_records_.push_back({credit ? "4" : "2", "**.**", Money(amounts.tributos)});
            iva_records_.push_back({credit ? "6" : "5", Money(amounts.total)});
            for (const auto& [name, amount] : amounts.tributos_by_name)
                iva_records_.push_back({credit ? "8" : "7", name, Money(amount)});
        }
    }
    if (next_iva_record_ >= iva_records_.size()) return {"0"};
    return iva_records_[next_iva_record_++];
}
