// The RG3561 printers: documents by the tax authority's type codes, the status answer with
// its auxiliary flag word and internal state, the accumulated reports walked record by record
// (8Ah..8Dh) and the configuration of lettered parameters (ADh, AEh).
#include "fiscal_machine_rg3561.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fiscal_format.h"

namespace {

struct DocumentType {
    int code;
    DocKind kind;
};

// The types 40h opens: fiscal documents, credit notes, homologated and generic documents.
// The day-close report (80), audit report (904), controller message (923), sales detail (940)
// and the change reports (951..953) are printed by the printer itself, never opened.
constexpr DocumentType kOpenable[] = {
    {1, DocKind::kFiscal},        {2, DocKind::kFiscal},        {3, DocKind::kCredit},
    {4, DocKind::kFiscal},        {6, DocKind::kFiscal},        {7, DocKind::kFiscal},
    {8, DocKind::kCredit},        {9, DocKind::kFiscal},        {11, DocKind::kFiscal},
    {12, DocKind::kFiscal},       {13, DocKind::kCredit},       {15, DocKind::kFiscal},
    {51, DocKind::kFiscal},       {52, DocKind::kFiscal},       {53, DocKind::kCredit},
    {54, DocKind::kFiscal},       {81, DocKind::kFiscal},       {82, DocKind::kFiscal},
    {83, DocKind::kFiscal},       {91, DocKind::kHomologated},  {110, DocKind::kCredit},
    {111, DocKind::kFiscal},      {112, DocKind::kCredit},      {113, DocKind::kCredit},
    {114, DocKind::kCredit},      {115, DocKind::kFiscal},      {116, DocKind::kFiscal},
    {117, DocKind::kFiscal},      {118, DocKind::kFiscal},      {119, DocKind::kCredit},
    {120, DocKind::kFiscal},      {901, DocKind::kHomologated}, {902, DocKind::kHomologated},
    {903, DocKind::kHomologated}, {907, DocKind::kHomologated}, {910, DocKind::kNonFiscal},
};
// Types the status request and the reports may name besides those.
constexpr int kReportedOnly[] = {80, 904, 923, 940, 951, 952, 953};

constexpr int kTique = 83;
constexpr int kDailyCloseReport = 80;
constexpr std::size_t kMaxRates = 10;
constexpr std::size_t kMaxTributos = 11;

const DocumentType* FindOpenable(int code) {
    for (const DocumentType& type : kOpenable)
        if (type.code == code) return &type;
    return nullptr;
}

bool KnownType(int code) {
    return FindOpenable(code) != nullptr ||
           std::find(std::begin(kReportedOnly), std::end(kReportedOnly), code) !=
               std::end(kReportedOnly);
}

// A document type code; 0 for an empty field, -1 when it is not a number.
int TypeCode(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() > 4) return -1;
    int code = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        code = code * 10 + (c - '0');
    }
    return code;
}

struct Setting {
    char letter;
    const char* key;
};

// The configuration items in the order the console offers them.
constexpr Setting kSettings[] = {
    {'B', "LimiteDocumentosBC"},
    {'C', "ImpresionCambio"},
    {'L', "ImpresionLeyendas"},
    {'P', "CortePapel"},
    {'R', "ReimpresionCancelados"},
    {'S', "LeyendaSaldo"},
    {'A', "Sonido"},
    {'D', "ChequeoDesborde"},
    {'E', "BorradoAuditoria"},
    {'H', "TipoHabilitacion"},
    {'I', "Interlineado"},
    {'8', "TimeoutRespuesta"},
    {'9', "ImpresionQR"},
    {'F', "TimeoutAhorroEnergia"},
};

bool ValidSetting(char letter, std::string_view value) {
    if (value.find_first_of("|=\x1c") != std::string_view::npos) return false;
    double number = 0;
    switch (letter) {
        case 'B':
            return ParseAmount(value, &number) && number >= 0;
        case 'P':
            return value == "F" || value == "P" || value == "N";
        case 'H':
            return value == "A" || value == "L" || value == "M";
        case 'I':
            return value == "M" || value == "N" || value == "A";
        case '8':
        case 'F':
            return ParseAmount(value, &number) && number >= 0 && number == std::floor(number);
        default:
            return value.size() <= 40;
    }
}

void AppendRates(const Amounts& amounts, bool with_net, std::vector<std::string>* record) {
    std::size_t n = 0;
    for (const auto& [rate, tax] : amounts.by_rate) {
        if (n++ == kMaxRates) break;
        record->push_back(Rate(rate));
        record->push_back(Money(RoundCents(tax.iva)));
        if (with_net) record->push_back(Money(RoundCents(tax.net)));
    }
    for (; n < kMaxRates; ++n) {
        record->insert(record->end(), with_net ? 3 : 2, "");
    }
    std::size_t t = 0;
    for (const auto& [code, amount] : amounts.tributos_by_name) {
        if (t++ == kMaxTributos) break;
        record->push_back(code);
        record->push_back(Money(amount));
    }
}

class Rg3561Family : public FiscalFamily {
  public:
    using FiscalFamily::FiscalFamily;
    Fields Run(unsigned char opcode, const CommandFields& args) override;

  private:
    Fields Rg3561Status(const CommandFields& args) const;
    Fields Rg3561Close(bool z);
    Fields Rg3561StartRecords(unsigned char opcode, const CommandFields& args);
    Fields Rg3561NextRecord();
    Fields Rg3561Config(unsigned char opcode, const CommandFields& args);
    bool Rg3561Open(std::string_view type);
    int Rg3561State() const;
};

}  // namespace

std::unique_ptr<FiscalFamily> MakeRg3561Family(const SimConfig& config,
                                               const PrinterProfile& profile) {
    return std::make_unique<Rg3561Family>(config, profile);
}

bool Rg3561Family::Rg3561Open(std::string_view text) {
    const DocumentType* type = FindOpenable(TypeCode(text));
    if (type == nullptr) {
        Refuse(kFiscalBadField);
        return false;
    }
    return Open(type->kind, type->code, type->code, 6);
}

int Rg3561Family::Rg3561State() const {
    switch (doc_.kind) {
        case DocKind::kNone:
            return day_started_ ? 3 : 2;  // en jornada, inicio de jornada
        case DocKind::kNonFiscal:
            return 12;
        case DocKind::kHomologated:
            return doc_.type == 902 ? 11 : 12;
        default:
            break;
    }
    switch (doc_.stage) {
        case Stage::kText:
            return 5;
        case Stage::kPaying:
        case Stage::kPaid:
            return 6;
        case Stage::kPerception:
            return 7;
        case Stage::kAdjusted:
        case Stage::kBonus:
            return 8;
        default:
            return 4;
    }
}

// Estado auxiliar, estado interno, comprobante en curso, comprobante informado, número de
// último comprobante emitido, cantidad de emitidos, cantidad de cancelados.
Rg3561Family::Fields Rg3561Family::Rg3561Status(const CommandFields& args) const {
    int asked = TypeCode(Arg(args, 0));
    if (asked == 0) asked = doc_.kind != DocKind::kNone ? doc_.type : kTique;
    unsigned aux = 0;
    if (buyer_stored_) aux |= 0x0004;
    if (last_cancelled_) aux |= 0x0020;
    unsigned last = 0, emitted = 0, cancelled = 0;
    if (auto found = numbers_.find(asked); found != numbers_.end()) last = found->second;
    if (auto found = day_.by_type.find(asked); found != day_.by_type.end()) {
        emitted = found->second.emitted;
        cancelled = found->second.cancelled;
    }
    return {Hex4(aux),
            std::to_string(Rg3561State()),
            std::to_string(doc_.kind != DocKind::kNone ? doc_.type : 0),
            std::to_string(asked),
            std::to_string(last),
            std::to_string(emitted),
            std::to_string(cancelled)};
}

Rg3561Family::Fields Rg3561Family::Run(unsigned char opcode, const CommandFields& args) {
    Fields answer;
    switch (opcode) {
        case '*': {
            int asked = TypeCode(Arg(args, 0));
            if (asked < 0 || (asked != 0 && !KnownType(asked))) {
                Refuse(kFiscalBadField);
                return {};
            }
            return Rg3561Status(args);
        }
        case 0x7F:
            return Version();
        case 0xA1:
            return {};
        case 0x40:
            if (Rg3561Open(Arg(args, 0))) answer.push_back(std::to_string(doc_.number));
            return answer;
        case 0x41:
            if (RequireOpen(DocKind::kFiscal)) {
                doc_.stage = Stage::kText;
                ++lines_;
            }
            return {};
        case 0x42: {
            // Descripción, cantidad, monto, condición IVA, tasa, M/m, tipo y magnitud de
            // impuesto interno, display, T/base, ...
            std::string_view condition = Arg(args, 3);
            Sell(Arg(args, 1), Arg(args, 2),
                 condition == "7" || condition.empty() ? RateKey(Arg(args, 4)) : 0,
                 Arg(args, 5) == "m", Arg(args, 9) != "B", condition == "2", condition == "1");
            return {};
        }
        case 0x55: {  // on the last item: a negative amount discounts
            std::string_view amount = Arg(args, 1);
            Adjust(amount, !amount.empty() && amount[0] == '-', doc_.stage);
            return {};
        }
        case 0x54: {  // 'R' surcharge; 'D' and every other type take off
            Adjust(Arg(args, 1), Arg(args, 5) != "R", Stage::kAdjusted);
            return {};
        }
        case 0x6D: {  // 'A' advance and 'R' surcharge add; the others take off
            std::string_view type = Arg(args, 9);
            Adjust(Arg(args, 1), !(type == "A" || type == "R"), Stage::kBonus,
                   Arg(args, 2) == "7" || Arg(args, 2).empty() ? RateKey(Arg(args, 3)) : 0);
            return {};
        }
        case 0x61:  // other taxes: code, description, base, amount
            if (Arg(args, 0).empty())
                Refuse(kFiscalBadField);
            else
                Perceive(Arg(args, 0), Arg(args, 3));
            return {};
        case 0x43:
            if (!RequireOpen(DocKind::kFiscal)) return {};
            if (Arg(args, 0) == "P") ++lines_;
            return {std::to_string(doc_.items),   Money(doc_.amounts.total),
                    Money(doc_.amounts.iva),      Money(doc_.paid),
                    Money(doc_.amounts.tributos), Money(0),
                    Money(doc_.amounts.gravado),  Money(0)};
        case 0x44:
            Pay(Arg(args, 1), Arg(args, 2).empty() ? 'T' : Arg(args, 2)[0], &answer);
            return answer;
        case 0x45: {
            if (doc_.kind == DocKind::kNone) {
                Refuse(kFiscalBadState);
                return {};
            }
            Fields closed;
            if (CloseAnyOpen(&closed)) answer = {std::to_string(std::atoi(closed[0].c_str())), "1"};
            return answer;
        }
        case 0x49:
            if (doc_.kind == DocKind::kNonFiscal || doc_.kind == DocKind::kHomologated)
                ++lines_;
            else
                Refuse(kFiscalBadState);
            return {};
        case 0x62:
            if (RequireIdle()) buyer_stored_ = true;
            return {};
        case 0x98:
            Cancel();
            return {};
        case 0x39: {
            const bool z = Arg(args, 0) == "Z";
            if (!z && Arg(args, 0) != "X") {
                Refuse(kFiscalBadField);
                return {};
            }
            return Rg3561Close(z);
        }
        case 0x8A:
        case 0x8B:
        case 0x8C:
            return Rg3561StartRecords(opcode, args);
        case 0x8D:
            return Rg3561NextRecord();
        case 0xAD:
        case 0xAE:
            return Rg3561Config(opcode, args);
        default:
            return ArgentineQuery(opcode);
    }
}

Rg3561Family::Fields Rg3561Family::Rg3561Close(bool z) {
    DayTotals day = day_;
    const std::string start_date = day_start_date_, start_time = day_start_time_;
    if (!DailyClose(z)) return {};
    // The daily-close report is a document type of its own, numbered by the Z.
    if (z) numbers_[kDailyCloseReport] = closes_.back().number;
    Amounts sales = day.Sum(DocKind::kFiscal), credits = day.Sum(DocKind::kCredit);
    Amounts homologated = day.Sum(DocKind::kHomologated);
    auto cancelled = [&](DocKind kind) {
        unsigned count = 0;
        for (const auto& [type, totals] : day.by_type)
            if (totals.kind == kind) count += totals.cancelled;
        return std::to_string(count);
    };
    if (z) {
        // Per kind: total, taxed, not taxed, exempt, IVA, other taxes, emitted, cancelled.
        Fields answer = {"Z", std::to_string(closes_.back().number), closes_.back().date};
        for (DocKind kind : {DocKind::kFiscal, DocKind::kCredit}) {
            Amounts sums = day.Sum(kind);
            answer.insert(answer.end(),
                          {Money(sums.total), Money(sums.gravado), Money(sums.no_gravado),
                           Money(sums.exento), Money(sums.iva), Money(sums.tributos),
                           std::to_string(day.Emitted(kind)), cancelled(kind)});
        }
        answer.insert(answer.end(), {Money(homologated.total),
                                     std::to_string(day.Emitted(DocKind::kHomologated))});
        return answer;
    }
    return {"X",
            std::to_string(x_number_),
            start_date,
            start_time,
            Now("%y%m%d"),
            Now("%H%M%S"),
            Money(sales.total),
            Money(sales.iva),
            Money(sales.tributos),
            std::to_string(day.Emitted(DocKind::kFiscal)),
            Money(credits.total),
            Money(credits.iva),
            Money(credits.tributos),
            std::to_string(day.Emitted(DocKind::kCredit)),
            std::to_string(day.Emitted(DocKind::kHomologated))};
}

// 8Ah (a Z by number or date), 8Bh (the working memory) and 8Ch (one document) start a report;
// each answer carries one record, 8Dh gives the next. Records: 1 fiscal documents of a type,
// 2 homologated documents with amounts, 3 documents without amounts, 4 the global totals.
Rg3561Family::Fields Rg3561Family::Rg3561StartRecords(unsigned char opcode,
                                                      const CommandFields& args) {
    records_.clear();
    next_record_ = 0;
    int type = 0;
    const DayTotals* day = &day_;
    if (opcode == 0x8A) {
        std::string_view how = Arg(args, 0), which = Arg(args, 1);
        type = TypeCode(Arg(args, 2));
        day = nullptr;
        for (const ZReport& report : closes_) {
            if ((how == "Z" && which == std::to_string(report.number)) ||
                (how == "F" && which == report.date)) {
                day = &report.day;
            }
        }
    } else if (opcode == 0x8B) {
        type = TypeCode(Arg(args, 0));
    } else {
        type = TypeCode(Arg(args, 0));
        std::string_view number = Arg(args, 1);
        auto found =
            documents_.find({type, static_cast<unsigned>(std::atoi(std::string(number).c_str()))});
        if (type <= 0 || number.empty() || found == documents_.end()) {
            Refuse(kFiscalBadField);
            return {};
        }
        Fields record = {"1",
                         std::to_string(type),
                         std::string(number),
                         std::string(number),
                         "0",
                         Money(found->second.total),
                         Money(found->second.exento),
                         Money(found->second.no_gravado),
                         Money(found->second.gravado),
                         Money(found->second.iva),
                         Money(found->second.tributos)};
        AppendRates(found->second, true, &record);
        records_.push_back(record);
        return Rg3561NextRecord();
    }
    if (day == nullptr || type < 0 || (type != 0 && !KnownType(type))) {
        Refuse(kFiscalBadField);
        return {};
    }
    for (const auto& [code, totals] : day->by_type) {
        if (type != 0 && code != type) continue;
        if (totals.kind == DocKind::kFiscal || totals.kind == DocKind::kCredit) {
            Fields record = {"1",
                             std::to_string(code),
                             std::to_string(totals.first),
                             std::to_string(totals.last),
                             std::to_string(totals.cancelled),
                             Money(totals.amounts.total),
                             Money(totals.amounts.exento),
                             Money(totals.amounts.no_gravado),
                             Money(totals.amounts.gravado),
                             Money(totals.amounts.iva),
                             Money(totals.amounts.tributos)};
            AppendRates(totals.amounts, false, &record);
            records_.push_back(record);
        } else if (totals.amounts.total != 0) {
            records_.push_back({"2", std::to_string(code), std::to_string(totals.first),
                                std::to_string(totals.last), Money(totals.amounts.total)});
        } else {
            records_.push_back({"3", std::to_string(code), std::to_string(totals.first),
                                std::to_string(totals.last)});
        }
    }
    Amounts sales = day->Sum(DocKind::kFiscal);
    unsigned cancelled = 0;
    for (const auto& [code, totals] : day->by_type)
        if (totals.kind == DocKind::kFiscal) cancelled += totals.cancelled;
    records_.push_back(
        {"4", std::to_string(cancelled), std::to_string(day->Emitted(DocKind::kFiscal)),
         Money(sales.total), Money(sales.exento), Money(sales.no_gravado), Money(sales.gravado),
         Money(sales.iva), Money(sales.tributos), Money(day->Sum(DocKind::kHomologated).total)});
    return Rg3561NextRecord();
}

// After the last record 8Dh answers without data; without a report started it is refused.
Rg3561Family::Fields Rg3561Family::Rg3561NextRecord() {
    if (records_.empty()) {
        Refuse(kFiscalBadState);
        return {};
    }
    if (next_record_ >= records_.size()) return {};
    return records_[next_record_++];
}

// ADh sets one parameter (letter, value); AEh reads one (letter) or, without a letter, all of
// them: "key=value" items separated by "|".
Rg3561Family::Fields Rg3561Family::Rg3561Config(unsigned char opcode, const CommandFields& args) {
    std::string_view letter = Arg(args, 0);
    const Setting* setting = nullptr;
    for (const Setting& s : kSettings)
        if (letter.size() == 1 && s.letter == letter[0] && settings_.count(s.letter)) setting = &s;
    if (opcode == 0xAD) {
        if (setting == nullptr || !ValidSetting(setting->letter, Arg(args, 1))) {
            Refuse(kFiscalBadField);
            return {};
        }
        settings_[setting->letter] = std::string(Arg(args, 1));
        return {};
    }
    if (!letter.empty() && setting == nullptr) {
        Refuse(kFiscalBadField);
        return {};
    }
    std::string items;
    for (const Setting& s : kSettings) {
        if ((setting != nullptr && &s != setting) || !settings_.count(s.letter)) continue;
        if (!items.empty()) items += '|';
        items += std::string(s.key) + "=" + settings_.at(s.letter);
    }
    return {items};
}
