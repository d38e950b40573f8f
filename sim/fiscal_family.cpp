#include "fiscal_family.h"

#include <cmath>

#include "codepage.h"
#include "fiscal_format.h"

namespace {

constexpr std::size_t kKeptDocuments = 10000;

}  // namespace

FiscalFamily::FiscalFamily(const SimConfig& config, const PrinterProfile& profile)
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

unsigned FiscalFamily::FiscalWord() const {
    unsigned word = kFiscalInitialized;
    if (doc_.Fiscal()) word |= kFiscalDocumentOpen;
    if (doc_.kind != DocKind::kNone) word |= kFiscalAnyDocumentOpen;
    return word;
}

FiscalFamily::Fields FiscalFamily::Version() const {
    std::string model = config_.model_given ? config_.model : Cp850(profile_.reported);
    if (!traits_.knows_version_request) return {};
    if (traits_.layout != StatusLayout::kRg3561) return {model, config_.firmware};
    // Versión, marca, nombre del producto, versión motor, fecha firmware, versión protocolo.
    std::string product = profile_.reported;
    if (std::size_t cut = product.find(" V:"); cut != std::string::npos) product.resize(cut);
    std::string brand = product.substr(0, product.find('/'));
    return {model, brand, product, config_.firmware, "260101", "RG3561"};
}

bool FiscalFamily::RequireIdle() {
    if (doc_.kind == DocKind::kNone) return true;
    Refuse(kFiscalBadState);
    return false;
}

bool FiscalFamily::RequireOpen(DocKind kind) {
    bool ok = kind == DocKind::kFiscal ? doc_.Fiscal() : doc_.kind == kind;
    if (!ok) Refuse(kFiscalBadState);
    return ok;
}

bool FiscalFamily::Open(DocKind kind, int type, int series, int lines) {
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

bool FiscalFamily::Sell(std::string_view quantity, std::string_view amount, int rate, bool negative,
                        bool includes_tax, bool exempt, bool untaxed) {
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

bool FiscalFamily::Adjust(std::string_view amount, bool negative, Stage stage, int rate) {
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

bool FiscalFamily::Pay(std::string_view amount, char qualifier, Fields* answer) {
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

bool FiscalFamily::Perceive(std::string_view name, std::string_view amount) {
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
bool FiscalFamily::Close(DocKind expected, Fields* answer) {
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

bool FiscalFamily::CloseAnyOpen(Fields* answer) {
    return Close(doc_.Fiscal() ? DocKind::kFiscal : doc_.kind, answer);
}

bool FiscalFamily::Cancel() {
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

bool FiscalFamily::DailyClose(bool z) {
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

// ---- answers several families give alike ----

// Queries both Argentine protocols answer alike; other opcodes are accepted without data.
FiscalFamily::Fields FiscalFamily::ArgentineQuery(unsigned char opcode) {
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
FiscalFamily::Fields FiscalFamily::NonFiscal(unsigned char opcode, int type, int series) {
    Fields answer;
    if (opcode == 0x48) Open(DocKind::kNonFiscal, type, series, 3);
    if (opcode == 0x49 && RequireOpen(DocKind::kNonFiscal)) ++lines_;
    if (opcode == 0x4A) Close(DocKind::kNonFiscal, &answer);
    return answer;
}

// 73h: CUIT, razón social, registro, punto de venta, inicio de actividades, ingresos brutos,
// responsabilidad frente al IVA.
FiscalFamily::Fields FiscalFamily::InitData() const {
    return {"30123456789", "TALLYSIM S.A.", "TS00000001", "0001", "010101", "901-123456-7", "I"};
}

FiscalFamily::Fields FiscalFamily::DateTime() const {
    return {Now("%y%m%d"), Now("%H%M%S")};
}

// 70h starts the walk over the tax information of the last fiscal document, 71h goes on; a
// record with code 0 ends it. Codes: 1 IVA of fiscal documents (rate, net, IVA, IVA not
// registered, internal taxes), 2 their perceptions, 3 and 4 the same for credit notes, 5 and 6
// the totals the printer computed, 7 and 8 perceptions by description.
FiscalFamily::Fields FiscalFamily::IvaRecord(bool first) {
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
