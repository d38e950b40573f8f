// Every model profile is identified by the console's own rules: the status request, the
// fiscal status bit of an unknown command, the field count of the Chilean answer and the
// reported name in the version answer matched against the console's model table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage.h"
#include "fiscal_printer.h"
#include "modelos.h"
#include "printer_profiles.h"

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) !=
            std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The console's table holds its texts in UTF-8, the printer answers in code page 850.
std::string Utf8(const std::string& cp850) {
    char out[512];
    std::size_t n = tally::codepage::Cp850ToUtf8(cp850, out, sizeof out);
    return std::string(out, n);
}

// The identification of the controller check: -1 when it would give up.
int Identify(FiscalPrinter& printer) {
    CommandAnswer status = printer.Execute("*");
    const std::size_t fields = 2 + status.fields.size();  // the status words count
    if (status.fiscal_status & 0x0008) {
        for (const std::string& field : status.fields) {
            if (StartsWithIgnoringCase(field, "KDX/M-690CA")) return VER_CHILEAUD;
            if (StartsWithIgnoringCase(field, "KDX/M-690C")) return VER_PRN690C;
        }
        return fields == 9 ? VER_CHILE : -1;
    }
    CommandAnswer version = printer.Execute("\x7f");
    if (version.fiscal_status & 0x0008)
        return fields == 3 ? VER_PRN_837_170_486 : VER_PRN_838_171_VK7;
    if (version.fields.empty()) return -1;
    return MatchVersion(Utf8(version.fields[0]).c_str());
}

TEST(Identify, EveryProfileIsTheModelOfItsName) {
    for (const PrinterProfile& profile : AllProfiles()) {
        SCOPED_TRACE(profile.name);
        EXPECT_EQ(GetVersionCF(profile.name), profile.id);
        EXPECT_STREQ(GetPrnName(profile.id), profile.reported);
        SimConfig config;
        config.profile = &profile;
        FiscalPrinter printer(config);
        EXPECT_EQ(Identify(printer), profile.id);
        EXPECT_EQ(ImpresorManejaStatprn(profile.id), TraitsOf(profile.family).statprn);
    }
}

// The console's table and the profiles list the same names, in the same order.
TEST(Identify, ProfilesFollowTheConsolesTable) {
    std::size_t i = 0;
    for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m, ++i) {
        ASSERT_LT(i, AllProfiles().size());
        EXPECT_STREQ(AllProfiles()[i].name, m->strModel);
        EXPECT_EQ(AllProfiles()[i].id, m->Version);
        EXPECT_STREQ(AllProfiles()[i].region, m->Region);
    }
    EXPECT_EQ(i, AllProfiles().size());
}

}  // namespace
