// The model profiles: names as the console takes them, the status and version answers of each
// family, and the generic stand-in's answers when no model is given.
#include <cstdio>

#include "fiscal_format.h"
#include "sim_options.h"
#include "sim_test_support.h"

namespace {

TEST(Profiles, NamesAreFoundIgnoringCaseAndOnlyWhole) {
    for (const PrinterProfile& profile : AllProfiles()) {
        std::string upper = profile.name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const PrinterProfile* found = FindProfile(upper);
        ASSERT_NE(found, nullptr) << profile.name;
        EXPECT_EQ(found->id, profile.id) << profile.name;
    }
    EXPECT_EQ(AllProfiles().size(), 72u);
    EXPECT_EQ(FindProfile("MQ46F")->id, 35);
    EXPECT_EQ(FindProfile("mq46"), nullptr);
    EXPECT_EQ(FindProfile("mq46ff"), nullptr);
    EXPECT_EQ(FindProfile(""), nullptr);
}

// What a fresh printer of each layout answers to the status request '*'.
TEST(Profiles, StatusAnswerOfEachLayout) {
    struct Case {
        const char* model;
        const char* answer;
    };
    const Case cases[] = {
        // The oldest models: the last document number only.
        {"837", "0080|0200|00000000"},
        {"vk7", "0080|0200|00000000|0002|00000000|0000"},
        // Last B/C, auxiliary status (02h: no document open), last A, document field, last
        // credit notes and remito.
        {"510", "0080|0200|00000000|0002|00000000|0000|00000000|00000000|00000000"},
        {"637v100", "0080|0200|00000000|0002|00000000|0000|00000000|00000000|00000000"},
        // Auxiliary flags, internal state 2 (start of the fiscal day), no document, the type
        // reported (83, Tique), its last number and counters.
        {"6000v100", "0080|0200|0000|2|0|83|0|0|0"},
        // One-character state E (waiting), then the last numbers.
        {"mex", "0080|0200|E|00000000|00000000|00000000"},
        // Two-byte auxiliary status 01h (start of the fiscal day) in field 2, document field 3.
        {"60880pav100", "0080|0200|0001|0000|00000000|00000000"},
        {"mr300ve", "0080|0200|0001|0000|00000000|00000000"},
        // The Chilean printers do not know '*': command not recognised, with their status
        // fields (nine fields in all for the basic model, its serial number last).
        {"chile", "0080|0208|00000000|I|0000|0.00|0.00|0001|CL-00012345"},
        {"690c", "0080|0208|00000000|I|0000|0.00|0.00|0001|KDX/M-690C 00012345"},
    };
    for (const Case& c : cases) {
        TestPrinter printer(c.model);
        EXPECT_EQ(printer.Run("*"), c.answer) << c.model;
    }
}

TEST(Profiles, ChileanStatusCommandAndTheAuditModelsLongerAnswer) {
    TestPrinter chile("chile");
    EXPECT_EQ(chile.Run("S"), "0080|0200|00000000|I|0000|0.00|0.00|0001|CL-00012345");
    TestPrinter audit("chileaud");
    CommandAnswer answer = audit.Answer("S");
    EXPECT_EQ(answer.fiscal_status, 0x8200u);  // bit 15 marks the longer answer
    ASSERT_EQ(answer.fields.size(), 10u);
    EXPECT_EQ(answer.fields[1], "I");
    EXPECT_EQ(answer.fields[9], "KDX/M-690CA V: 01.00");
    EXPECT_EQ(audit.Answer("*").fiscal_status & kFiscalUnknownCommand, kFiscalUnknownCommand);
}

// Every model that knows the version request names itself in its first field, in code page
// 850; the others answer "command not recognised".
TEST(Profiles, VersionAnswerOfEveryModel) {
    for (const PrinterProfile& profile : AllProfiles()) {
        SCOPED_TRACE(profile.name);
        TestPrinter printer(profile.name);
        CommandAnswer answer = printer.Answer("\x7f");
        const FamilyTraits& traits = TraitsOf(profile.family);
        if (traits.knows_version_request) {
            EXPECT_EQ(answer.fiscal_status & kFiscalUnknownCommand, 0u);
            ASSERT_FALSE(answer.fields.empty());
            EXPECT_EQ(answer.fields[0], Cp850(profile.reported));
        } else {
            EXPECT_EQ(answer.fiscal_status & kFiscalUnknownCommand, kFiscalUnknownCommand);
        }
    }
    // Names with accented letters go out in the printer's code page.
    TestPrinter printer("260");
    EXPECT_EQ(printer.Answer("\x7f").fields[0], "KDX/M-260F - Versi\xa2n 1.00");
    TestPrinter rg3561("6000v100");
    EXPECT_EQ(rg3561.Run("\x7f"),
              "0080|0200|KDX/MR-6000F V: 01.00|KDX|KDX/MR-6000F|1.00|260101|RG3561");
}

TEST(Profiles, FamiliesOfPanamaAndVenezuelaUseEpsonFraming) {
    for (const PrinterProfile& profile : AllProfiles()) {
        bool latin =
            std::string(profile.region) == "Panamá" || std::string(profile.region) == "Venezuela";
        EXPECT_EQ(TraitsOf(profile.family).epson, latin) << profile.name;
    }
}

TEST(Profiles, CommandLineValuesOverrideTheModel) {
    TestPrinter printer;
    printer.config.profile = FindProfile("510");
    printer.config.model = "OTRO";
    printer.config.model_given = true;
    printer.config.fiscal_status = 0x0004;
    printer.config.fiscal_status_given = true;
    printer.config.printer_status = 0x0008;
    printer.config.printer_status_given = true;
    printer.printer = std::make_unique<FiscalPrinter>(printer.config);
    EXPECT_EQ(printer.Run("\x7f"), "0008|0004|OTRO|1.00");
}

// Without a model the stand-in answers with the status words and the given fields.
TEST(Profiles, GenericStandInKeepsItsAnswers) {
    TestPrinter printer;
    printer.config.fields = {"uno", "dos"};
    EXPECT_EQ(printer.Run("*"), "0080|0600|0000|00000000");
    EXPECT_EQ(printer.Run(Cmd('b', {"x"})), "0080|0600|uno|dos");
    EXPECT_EQ(printer.Run("*"), "0080|0600|0000|00000001");
    // The version answer of a common model, so that the console identifies a plain stand-in.
    EXPECT_EQ(printer.Run("\x7f"),
              std::string("0080|0600|") + FindProfile("627v100")->reported + "|1.00");
    EXPECT_EQ(printer.Run("\xa1"), "0080|0600");
}

TEST(Profiles, ModelListShowsEveryName) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    PrintModels(out);
    std::rewind(out);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    std::fclose(out);
    for (const PrinterProfile& profile : AllProfiles())
        EXPECT_NE(text.find("\n" + std::string(profile.name) + " "), std::string::npos)
            << profile.name;
    EXPECT_NE(text.find("\"838/171/VK7\" (no version request)"), std::string::npos);
    EXPECT_NE(text.find("Ciudad Autónoma Buenos Aires"), std::string::npos);
}

}  // namespace
