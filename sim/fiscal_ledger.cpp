#include "fiscal_ledger.h"

#include <cmath>

double RoundCents(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

void Amounts::Add(const Amounts& other) {
    total = RoundCents(total + other.total);
    exento = RoundCents(exento + other.exento);
    no_gravado = RoundCents(no_gravado + other.no_gravado);
    gravado += other.gravado;
    iva += other.iva;
    tributos = RoundCents(tributos + other.tributos);
    for (const auto& [rate, tax] : other.by_rate) {
        TaxAmounts& mine = by_rate[rate];
        mine.net += tax.net;
        mine.iva += tax.iva;
    }
    for (const auto& [name, amount] : other.tributos_by_name)
        tributos_by_name[name] = RoundCents(tributos_by_name[name] + amount);
}

void Amounts::AddTaxed(double gross, int rate, bool includes_tax) {
    if (rate <= 0) {
        AddUntaxed(gross, true);
        return;
    }
    const double factor = rate / 10000.0;
    // Net and tax are kept to more than cents, as a fiscal printer does; an item priced
    // without its tax is printed, and totalled, rounded to cents. So the rounded parts of a
    // document may differ from its total by a few cents: the rounding adjustment.
    double net = includes_tax ? gross / (1.0 + factor) : gross;
    double tax = net * factor;
    double sale = includes_tax ? gross : RoundCents(net + tax);
    TaxAmounts& line = by_rate[rate];
    line.net += net;
    line.iva += tax;
    gravado += net;
    iva += tax;
    total = RoundCents(total + sale);
}

void Amounts::AddUntaxed(double amount, bool exempt) {
    (exempt ? exento : no_gravado) = RoundCents((exempt ? exento : no_gravado) + amount);
    total = RoundCents(total + amount);
}

void Amounts::AddTributo(const std::string& name, double amount) {
    tributos_by_name[name] = RoundCents(tributos_by_name[name] + amount);
    tributos = RoundCents(tributos + amount);
    total = RoundCents(total + amount);
}

unsigned DayTotals::Emitted(DocKind kind) const {
    unsigned count = 0;
    for (const auto& [type, totals] : by_type)
        if (totals.kind == kind) count += totals.emitted;
    return count;
}

Amounts DayTotals::Sum(DocKind kind) const {
    Amounts sum;
    for (const auto& [type, totals] : by_type)
        if (totals.kind == kind) sum.Add(totals.amounts);
    return sum;
}
