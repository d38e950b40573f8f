// Command interception: the slip question for 48h, which entry acts for a model, replacements
// staying in the command set, and the consistency of the table with the command sets.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "actions.h"
#include "intercep.h"
#include "scripted_console.h"
#include "utils.h"

namespace {

const Formatos kOriginalForm[] = {{"Original : ", nullptr, nullptr}, {nullptr, nullptr, nullptr}};
const char* const kOriginalNames[] = {"Original", nullptr};

COMMANDSET Entry(unsigned char opcode) {
    return COMMANDSET{"x", opcode, "Comando de prueba", kOriginalForm, nullptr, kOriginalNames};
}

constexpr const char* kSlipQuestion = "Desea abrir el documento en SLIP? (s/n) :";

// ---- The slip question: Argentine slip models only, lower-case "s" only ----
struct SlipCase {
    const char* name;
    int version;
    const char* keys;
    unsigned char expected;
    bool asked;
};

void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << c.name;
}

class SlipQuestion : public ScriptedConsole, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(SlipQuestion, DecidesTheOpcode) {
    const SlipCase& c = GetParam();
    Type(c.keys);
    COMMANDSET entry = Entry(0x48);
    EXPECT_EQ(Intercept(c.version, &entry), c.expected);
    EXPECT_EQ(Screen().find(kSlipQuestion) != std::string::npos, c.asked) << Screen();
    EXPECT_EQ(entry.CodOper, 0x48) << "the set keeps its opcode";
}

INSTANTIATE_TEST_SUITE_P(All, SlipQuestion,
                         ::testing::Values(SlipCase{"slip_yes", 4, "s\r", 0x47, true},
                                           SlipCase{"slip_yes_word", 7, "si\r", 0x47, true},
                                           SlipCase{"capital_is_no", 4, "S\r", 0x48, true},
                                           SlipCase{"enter_is_no", 60, "\r", 0x48, true},
                                           SlipCase{"argentine_without_slip", 21, "", 0x48, false},
                                           SlipCase{"caba_region_is_not_argentina", 14, "", 0x48,
                                                    false},
                                           SlipCase{"panama_slip_model", 53, "", 0x48, false},
                                           SlipCase{"unknown_model", 0, "", 0x48, false},
                                           SlipCase{"beyond_the_table", 99, "", 0x48, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, EscAtTheSlipQuestionThrows) {
    Type("\x1b");
    COMMANDSET entry = Entry(0x48);
    EXPECT_THROW(Intercept(4, &entry), ESCPressedException);
}

TEST_F(ScriptedConsole, OtherOpcodesAskNothing) {
    COMMANDSET entry = Entry(0x47);
    EXPECT_EQ(Intercept(4, &entry), 0x47);
    EXPECT_EQ(Screen(), "");
}

TEST(Intercept, MissingCommandGivesZero) {
    EXPECT_EQ(Intercept(4, nullptr), 0);
}

// ---- Which entry acts: the first that names the opcode and the model ----
struct ActingCase {
    int version;
    unsigned char opcode;
    ACTION action;  // the action of the replacement form's only field
};

class ActingEntry : public ::testing::TestWithParam<ActingCase> {};

TEST_P(ActingEntry, PicksTheModelsDialog) {
    COMMANDSET entry = Entry(GetParam().opcode);
    EXPECT_EQ(Intercept(GetParam().version, &entry), GetParam().opcode);
    ASSERT_NE(entry.Form, kOriginalForm);
    EXPECT_EQ(entry.Form[0].Action, GetParam().action);
    EXPECT_STREQ(entry.Form[0].Msg, "");
    EXPECT_EQ(entry.Form[1].Msg, nullptr);
    EXPECT_EQ(entry.Respuestas, kOriginalNames);
}

INSTANTIATE_TEST_SUITE_P(ConfigDialogs, ActingEntry,
                         ::testing::Values(ActingCase{5, 0x64, ActionConfigIndiv_511},
                                           ActingCase{6, 0x64, ActionConfigIndiv_511},
                                           ActingCase{20, 0x64, ActionConfigIndiv_511},
                                           ActingCase{27, 0x64,
                                                      ActionConfigIndiv_511},  // sixth of its list
                                           ActingCase{7, 0x64, ActionConfigIndiv_513},
                                           ActingCase{12, 0x64, ActionConfigIndiv_7400},
                                           ActingCase{18, 0x64, ActionConfigIndiv_690CAE},
                                           ActingCase{30, 0x64, ActionConfigIndiv_260v302},
                                           ActingCase{40, 0x64, ActionConfigIndiv_260v302},
                                           ActingCase{34, 0x64, ActionConfigIndiv_MD720v203},
                                           ActingCase{59, 0x64, ActionConfigIndiv_MQ46},
                                           ActingCase{44, 0x64, ActionConfigIndiv_3480},
                                           ActingCase{50, 0x64, ActionConfigIndiv_394v201},
                                           ActingCase{52, 0x64, ActionConfigIndiv_MQ46FPAv100},
                                           ActingCase{55, 0x64, ActionConfigIndiv_MQ46VE_V100},
                                           ActingCase{60, 0x64, M627V201::ActionConfigIndiv},
                                           ActingCase{12, 0x74, ActionSetConfigPage_7400},
                                           ActingCase{36, 0x74, ActionSetConfigPage_MQ46}));

// ---- Replacements: what changes, what stays, and for whom ----
struct ReplaceCase {
    const char* name;
    int version;
    unsigned char opcode;
    bool form;
    bool names;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Replacement : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replacement, ChangesOnlyWhatTheEntryGives) {
    const ReplaceCase& c = GetParam();
    COMMANDSET entry = Entry(c.opcode);
    EXPECT_EQ(Intercept(c.version, &entry), c.opcode);
    EXPECT_EQ(entry.Form != kOriginalForm, c.form);
    EXPECT_EQ(entry.Respuestas != kOriginalNames, c.names);

    // The replacement stays in the entry, and choosing the command again gives the same.
    const Formatos* form = entry.Form;
    RESPUESTAS names = entry.Respuestas;
    EXPECT_EQ(Intercept(c.version, &entry), c.opcode);
    EXPECT_EQ(entry.Form, form);
    EXPECT_EQ(entry.Respuestas, names);
}

INSTANTIATE_TEST_SUITE_P(All, Replacement,
                         ::testing::Values(ReplaceCase{"form_only", 5, 0x95, true, false},
                                           ReplaceCase{"names_only", 5, 0x96, false, true},
                                           ReplaceCase{"both", 12, 0x75, true, true},
                                           ReplaceCase{"chile_both", 13, 0x46, true, true},
                                           ReplaceCase{"rg3561_names", 68, 0x54, false, true},
                                           ReplaceCase{"voucher", 19, 0x6A, true, false},
                                           ReplaceCase{"panama_item", 65, 0x42, true, false},
                                           ReplaceCase{"model_not_listed", 4, 0x95, false, false},
                                           ReplaceCase{"opcode_not_listed", 5, 0x2A, false, false},
                                           ReplaceCase{"no_model", 0, 0x64, false, false},
                                           ReplaceCase{"negative_model", -1, 0x64, false, false},
                                           ReplaceCase{"model_beyond_the_table", 69, 0x64, false,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Intercept, VoucherFormsAreTheSameForEveryModelThatGetsThem) {
    const int versions[] = {12, 7,  6,  10, 17, 19, 20, 22, 26, 28, 42,
                            27, 24, 31, 37, 34, 35, 43, 48, 36, 59, 44};
    for (unsigned char opcode : {0x6A, 0x6B, 0x6C}) {
        COMMANDSET first = Entry(opcode);
        Intercept(versions[0], &first);
        for (int version : versions) {
            COMMANDSET entry = Entry(opcode);
            Intercept(version, &entry);
            EXPECT_EQ(entry.Form, first.Form) << version << " " << int(opcode);
        }
    }
    COMMANDSET voucher = Entry(0x6C);
    Intercept(12, &voucher);
    EXPECT_STREQ(voucher.Form[0].Msg, "Cantidad de Copias (1 a 3) : ");
    EXPECT_STREQ(voucher.Form[1].Msg,
                 "Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ");
    EXPECT_EQ(voucher.Form[2].Msg, nullptr);
}

// The models' own command sets: on identifier 12 the key "C" (64h) runs the 14-option dialog,
// on identifier 4 the eight-option dialog of the family. Both rows share one set, which the
// replacement changes in place, so the entry is put back afterwards.
class SharedCommandSet : public ScriptedConsole {
  protected:
    COMMANDSET* Find(int version, const char* key) {
        for (COMMANDSET* e = GetCommandSet(version); e && e->Opcion; ++e) {
            if (std::strcmp(e->Opcion, key) == 0) return e;
        }
        return nullptr;
    }
};

TEST_F(SharedCommandSet, ConfigKeyRunsTheModelsDialog) {
    COMMANDSET* entry = Find(12, "C");
    ASSERT_NE(entry, nullptr);
    const COMMANDSET saved = *entry;
    ASSERT_EQ(Find(4, "C"), entry) << "both rows use the family's set";

    EXPECT_EQ(Intercept(4, entry), 0x64);
    ASSERT_NE(entry->Form, nullptr);
    EXPECT_EQ(entry->Form[0].Action, M510V100::ActionConfigIndiv);

    EXPECT_EQ(Intercept(12, entry), 0x64);
    EXPECT_EQ(entry->Form[0].Action, ActionConfigIndiv_7400);
    Type("14\rP\r");
    char buffer[32] = {};
    EXPECT_EQ(entry->Form[0].Action(0x64, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "A\x1CP");
    EXPECT_NE(Screen().find("14 -  Impresión de cheques por lote : "), std::string::npos);
    *entry = saved;
}

// ---- The lookup rule on a table of its own ----
const Formatos kFirstForm[] = {{"Primero : ", nullptr, nullptr}, {nullptr, nullptr, nullptr}};
const Formatos kSecondForm[] = {{"Segundo : ", nullptr, nullptr}, {nullptr, nullptr, nullptr}};
constexpr int kFirstList[] = {3, 5, 0};
constexpr int kSecondList[] = {5, 8, 0};
constexpr int kSevenList[] = {1, 2, 3, 4, 5, 6, 7, 0};
constexpr int kStopsAtZero[] = {9, 0, 10, 0};
const CMDINTERCEPT kTable[] = {
    {0x95, kFirstList, kFirstForm, nullptr},
    {0x95, kSecondList, kSecondForm, nullptr},
    {0x96, kSevenList, kFirstForm, nullptr},
    {0x97, kStopsAtZero, kFirstForm, nullptr},
    {0, nullptr, nullptr, nullptr},
    {0x98, kFirstList, kFirstForm, nullptr},  // beyond the end
};

struct LookupCase {
    const char* name;
    unsigned char opcode;
    int version;
    const CMDINTERCEPT* expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FirstEntryNamingTheModelWins) {
    EXPECT_EQ(FindInterception(kTable, GetParam().opcode, GetParam().version), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, Lookup,
    ::testing::Values(LookupCase{"only_first_names_it", 0x95, 3, &kTable[0]},
                      LookupCase{"both_name_it_first_wins", 0x95, 5, &kTable[0]},
                      LookupCase{"only_second_names_it", 0x95, 8, &kTable[1]},
                      LookupCase{"sixth_is_looked_at", 0x96, 6, &kTable[2]},
                      LookupCase{"seventh_is_not", 0x96, 7, nullptr},
                      LookupCase{"list_ends_at_zero", 0x97, 10, nullptr},
                      LookupCase{"table_ends_at_opcode_zero", 0x98, 3, nullptr},
                      LookupCase{"unknown_opcode", 0x99, 3, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The table itself ----
TEST(InterceptionTable, EveryEntryIsWellFormedAndActs) {
    int entries = 0;
    for (const CMDINTERCEPT* e = CmdIntercepted; e->CodOper != 0; ++e, ++entries) {
        SCOPED_TRACE(testing::Message()
                     << "entry " << entries << " opcode " << std::hex << int(e->CodOper));
        ASSERT_NE(e->Versiones, nullptr);
        int count = 0;
        while (e->Versiones[count] != 0) ++count;
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 6) << "only six identifiers are looked at";
        EXPECT_TRUE(e->Formato != nullptr || e->Respuestas != nullptr) << "replaces nothing";

        if (e->Formato != nullptr) {
            int fields = 0;
            for (const Formatos* f = e->Formato; f->Msg != nullptr; ++f, ++fields) {
                EXPECT_TRUE(*f->Msg != '\0' || f->Action != nullptr) << "field asks nothing";
            }
            EXPECT_GE(fields, 1);
        }
        if (e->Respuestas != nullptr) {
            int names = 0;
            while (e->Respuestas[names] != nullptr) ++names;
            EXPECT_GE(names, 1);
        }

        // It acts: one of its models offers the opcode. The RG3561 set arrives later.
        bool offered = false;
        bool setKnown = false;
        for (int i = 0; i < count; ++i) {
            const COMMANDSET* set = GetCommandSet(e->Versiones[i]);
            for (const COMMANDSET* c = set; c && c->Opcion; ++c) {
                setKnown = true;
                offered = offered || c->CodOper == e->CodOper;
            }
        }
        if (setKnown) {
            EXPECT_TRUE(offered) << "no model of the entry has the opcode";
        }
    }
    EXPECT_GT(entries, 240);
}

TEST(InterceptionTable, NoModelHasTwoEntriesForOneOpcodeThatCouldDisagree) {
    // The first entry acts; a later entry for the same model and opcode would be dead data.
    std::set<std::pair<int, int>> seen;
    for (const CMDINTERCEPT* e = CmdIntercepted; e->CodOper != 0; ++e) {
        for (int i = 0; i < 6 && e->Versiones[i] != 0; ++i) {
            EXPECT_TRUE(seen.insert({e->Versiones[i], e->CodOper}).second)
                << "identifier " << e->Versiones[i] << " opcode " << std::hex << int(e->CodOper);
        }
    }
}

}  // namespace
