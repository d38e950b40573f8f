// The parameter actions driven with scripted keys: the exact bytes each writes for given
// answers, what it shows, ESC, and the bounds of the command buffer.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "actions.h"
#include "actions_support.h"
#include "console/console.h"
#include "fiscal_keys.h"
#include "scripted_console.h"
#include "utils.h"

namespace {

constexpr char FS = '\x1C';

std::string Fs(std::initializer_list<std::string> fields) {
    std::string out;
    for (const auto& f : fields) {
        if (!out.empty() || &f != fields.begin()) out += FS;
        out += f;
    }
    return out;
}

struct Case {
    const char* name;
    ACTION action;
    const char* keys;
    std::string expected;
    const char* shown = "";  // a fragment the screen must show ("" = no check)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ActionCases : public ScriptedConsole, public ::testing::WithParamInterface<Case> {};

TEST_P(ActionCases, WritesExactBytes) {
    const Case& c = GetParam();
    Type(c.keys);
    const ActionRun run = RunAction(c.action, 0x40);
    EXPECT_EQ(run.bytes, c.expected);
    EXPECT_EQ(run.result, static_cast<int>(c.expected.size()));
    if (*c.shown) {
        EXPECT_NE(Screen().find(c.shown), std::string::npos) << Screen();
    }
}

// ---- Text attributes: only a lower-case "s" is yes; the attribute bits are ORed ----
INSTANTIATE_TEST_SUITE_P(
    TextAttributes, ActionCases,
    ::testing::Values(Case{"text_yes", ActionText, "s\r", "\xF4",
                           "Desea Imprimir el Texto en doble ancho ? (s/n) "},
                      Case{"text_yes_word", ActionText, "si\r", "\xF4"},
                      Case{"text_capital_is_no", ActionText, "S\r", ""},
                      Case{"text_enter_is_no", ActionText, "\r", ""},
                      Case{"prog_delete", ActionProgText, "s\r", "\x7F"},
                      Case{"prog_centred_bold", ActionProgText, "n\rs\rn\rs\r", "\xFA"},
                      Case{"prog_all_three", ActionProgText, "n\rs\rs\rs\r", "\xFE"},
                      Case{"prog_double_only", ActionProgText, "n\rn\rs\rn\r", "\xF4"},
                      Case{"prog_none", ActionProgText, "n\rn\rn\rn\r", ""},
                      Case{"pa_centred", M60880PAV100::ActionPrintText, "c\r", "\xF2",
                           "<Enter> para continuar"},
                      Case{"pa_double", M60880PAV100::ActionPrintText, "d\r", "\xF1"},
                      Case{"pa_both_upper", M60880PAV100::ActionPrintText, "E\r", "\xF3"},
                      Case{"pa_print_has_no_delete", M60880PAV100::ActionPrintText, "b\r", ""},
                      Case{"pa_other_letter", M60880PAV100::ActionPrintText, "x\r", ""},
                      Case{"pa_enter", M60880PAV100::ActionPrintText, "\r", ""},
                      Case{"pa_prog_delete", M60880PAV100::ActionProgText, "b\r", "\x7F",
                           "'b' para borrar la línea ya programada"},
                      Case{"pa_prog_centred", M60880PAV100::ActionProgText, "cd\r", "\xF2"},
                      Case{"ve_prog_delete", MR300VEV100::ActionProgText, "B\r", "\x7F"},
                      Case{"ve_prog_double", MR300VEV100::ActionProgText, "d\r", "\xF1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, DeletingTheLineAsksNothingMore) {
    Type("s\r");
    EXPECT_EQ(RunAction(ActionProgText, 0x5D).bytes, "\x7F");
    EXPECT_EQ(Screen().find("centrado"), std::string::npos);
}

// ---- Individual configuration: the members, their codes and their differences ----
INSTANTIATE_TEST_SUITE_P(
    ConfigMembers, ActionCases,
    ::testing::Values(
        Case{"m510_paper_cut", M510V100::ActionConfigIndiv, "3\rF\r",
             "6\x1C"
             "F",
             "8 - Sonido : "},
        Case{"m510_has_eight", M510V100::ActionConfigIndiv, "9\r8\rP\r", ";\x1CP"},
        Case{"md690_last", MD690V100::ActionConfigIndiv, "12\rA\r",
             "?\x1C"
             "A"},
        Case{"m627_last", M627V100::ActionConfigIndiv, "14\rP\r", "A\x1CP"},
        Case{"m637_last", M637V100::ActionConfigIndiv, "18\rP\r", "E\x1CP",
             "Borra automát. auditoría cuando no hay lugar en disco"},
        Case{"m637_cover", M637V100::ActionConfigIndiv, "14\rP\r", "A\x1CP", "Otros .. No chequea"},
        Case{"m627uy_black", M627UYV100::ActionConfigIndiv, "16\rP\r", "C\x1CP",
             "16 - Impresión color negro"},
        Case{"m627uy_last", M627UYV100::ActionConfigIndiv, "17\rP\r", "D\x1CP",
             "Chequeo opcional de límite superior de rango de validez para TRX : "},
        Case{"m260_balance", M260V100::ActionConfigIndiv, "4\rEfectivo\r",
             ":\x1C"
             "Efectivo",
             "Descripción  : "},
        Case{"m394_three", ActionConfigIndiv_394, "4\r3\rN\r", "6\x1CN"},
        Case{"c511_height", ActionConfigIndiv_511, "9\rM\r", "<\x1CM", "'A' ... A4 : "},
        Case{"c513_cheques", ActionConfigIndiv_513, "14\rP\r", "A\x1CP",
             "Impresión de cheques por lote"},
        Case{"c7400_sheet", ActionConfigIndiv_7400, "9\ra\r",
             "<\x1C"
             "a",
             "'a' ... A4 rotada"},
        Case{"c7400_last", ActionConfigIndiv_7400, "14\rP\r", "A\x1CP"},
        Case{"c690cae_audit", ActionConfigIndiv_690CAE, "13\rP\r", "@\x1CP",
             "Imprime en estación de auditoría"},
        Case{"c720v203_last", ActionConfigIndiv_MD720v203, "14\rP\r", "A\x1CP"},
        Case{"mq46_overflow", ActionConfigIndiv_MQ46, "10\rP\r", "@\x1CP"},
        Case{"mq46_letter", ActionConfigIndiv_MQ46, "9\rC\r",
             "<\x1C"
             "C",
             "'C' ... Carta"},
        Case{"c3480_height", ActionConfigIndiv_3480, "9\rA\r",
             "<\x1C"
             "A"},
        Case{"c260v302_reprint", ActionConfigIndiv_260v302, "5\rP\r", "8\x1CP"},
        Case{"c260v302_overflow", ActionConfigIndiv_260v302, "6\rP\r", "@\x1CP",
             "Chequeo de desbordes en el documento"},
        Case{"c394v201_codes", ActionConfigIndiv_394v201, "4\rP\r5\rP\r", "8\x1CP"},
        Case{"m627v201_cover", M627V201::ActionConfigIndiv, "14\rP\r", "A\x1CP",
             "Otros .. no chequea"},
        Case{"m627v201_last", M627V201::ActionConfigIndiv, "16\rP\r", "C\x1CP"},
        Case{"pa_mq46_rtc", ActionConfigIndiv_MQ46FPAv100, "8\r3\r",
             "8\x1C"
             "3",
             "Aviso error RTC"},
        Case{"pa_60880_frame", M60880PAV100::ActionConfigIndiv, "6\rP\r", "6\x1CP",
             "Impresión de marco (sólo para impresor de hoja)"},
        Case{"ve_mq46_frame", ActionConfigIndiv_MQ46VE_V100, "8\rP\r", "8\x1CP",
             "'P'.... Imprime marco"},
        Case{"ve_mq46_rtc", ActionConfigIndiv_MQ46VE_V100, "9\r1\r",
             "9\x1C"
             "1"},
        Case{"ve_mr300_skips_8", MR300VEV100::ActionConfigIndiv, "9\r8\r0\r",
             "9\x1C"
             "0"},
        Case{"ve_mr300_rif", MR300VEV100::ActionConfigIndiv, "6\rP\r", "6\x1CP",
             "Impresión de línea de RIF centrada"},
        Case{"mx_header", VK7MEXV100::ActionConfigIndiv, "6\rN\r", "6\x1CN",
             "Pre-Impresión de header"},
        Case{"cl_slip_five_is_out", MCHAUDV100::ActionSetSlipCfg, "5\r4\r100\r",
             "4\x1C"
             "100",
             "Ingrese un número entre 0 y 255"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- doConfigIndiv itself ----
const char* kLines[] = {"1 - Uno\n", "2 - Dos\n", "3 - Tres : "};
const char* kValues[] = {"valores uno", "valores dos", "valores tres"};

TEST_F(ScriptedConsole, ConfigDialogAsksAgainUntilTheChoiceIsInRange) {
    Type("0\r99\rx\r-1\r3\rvalor\r");
    char buffer[64] = {};
    const int n = doConfigIndiv(buffer, 3, kLines, "xyz", kValues, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), "z\x1Cvalor");
    EXPECT_EQ(n, 7);
    const std::string screen = Console::CapturedScreenText();
    EXPECT_EQ(Count(screen, "Seleccione la configuración a modificar :"), 1);
    EXPECT_EQ(Count(screen, "2 - Dos"), 1);
    EXPECT_EQ(Count(screen, "3 - Tres : "), 5);  // the last line is the prompt, asked 5 times
    EXPECT_NE(screen.find("valores tres : "), std::string::npos);
}

TEST_F(ScriptedConsole, ConfigDialogWithoutValueDescriptionsWritesTheCodeOnly) {
    Type("2\r");
    char buffer[8] = {};
    EXPECT_EQ(doConfigIndiv(buffer, 3, kLines, "xyz", nullptr, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "y");
}

TEST_F(ScriptedConsole, TypedAccentsAreWrittenAsCodePage850Bytes) {
    Type("7\rPeña\r");
    EXPECT_EQ(RunAction(M510V100::ActionConfigIndiv, 0x64).bytes,
              ":\x1CPe\xA4"
              "a");
}

// ---- Date and time ----
TEST(DefaultClockValues, AreTwoDigitsEach) {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 7, t.tm_min = 4, t.tm_sec = 9;
    char out[40];
    FormatDefaultDate(t, out);
    EXPECT_STREQ(out, "260305");
    FormatDefaultTime(t, out);
    EXPECT_STREQ(out, "070409");
    t.tm_year = 99, t.tm_mon = 11, t.tm_mday = 31;
    FormatDefaultDate(t, out);
    EXPECT_STREQ(out, "991231");
    t.tm_year = 200;  // 2100
    FormatDefaultDate(t, out);
    EXPECT_STREQ(out, "001231");
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char out[40];
    FormatDefaultDate(*std::localtime(&now), out);
    return out;
}

TEST_F(ScriptedConsole, EnterAtTheDateQuestionWritesToday) {
    for (int attempt = 0; attempt < 2; ++attempt) {  // once more if midnight passed meanwhile
        const std::string before = Today();
        Type("\r");
        const ActionRun run = RunAction(ActionFecha, 0x58);
        if (before != Today()) continue;
        EXPECT_EQ(run.bytes, before);
        EXPECT_NE(Screen().find("Fecha (" + before + ") : "), std::string::npos);
        return;
    }
}

TEST_F(ScriptedConsole, EnterAtTheTimeQuestionWritesSixDigits) {
    Type("\r");
    const ActionRun run = RunAction(ActionHora, 0x58);
    ASSERT_EQ(run.bytes.size(), 6u);
    EXPECT_EQ(run.bytes.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(Screen().find("en el formato HHMMSS ..."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TypedClockValues, ActionCases,
                         ::testing::Values(Case{"date_typed", ActionFecha, "991231\r", "991231"},
                                           Case{"date_unchecked", ActionFecha, "ab\r", "ab"},
                                           Case{"time_typed", ActionHora, "235959\r", "235959"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Page configuration, Uruguayan customer data, tax rate ----
INSTANTIATE_TEST_SUITE_P(
    Pages, ActionCases,
    ::testing::Values(
        Case{"p7400_sheet", ActionSetConfigPage_7400, "0\r4\rx\r2\rLH:29.00|AH:20.00\r",
             "H\x1CLH:29.00|AH:20.00", "[LH:,AH:,LF:,AF:,RO:,CO:,LI:,OX:,OY:]"},
        Case{"p7400_logo", ActionSetConfigPage_7400, "1\rGR:1\r", "F\x1CGR:1", "[HA:,GR:]"},
        Case{"p7400_eject", ActionSetConfigPage_7400, "3\r\r", "A\x1C", "[AE:]"},
        Case{"pmq46_reset", ActionSetConfigPage_MQ46, "1\r1\r", "RP:1",
             "'1' ... Reset; Otros no modifica"},
        Case{"pmq46_lines", ActionSetConfigPage_MQ46, "3\r0\r2\r8\r", "LP:8",
             "'8' ... 8 líneas por pulgada"},
        Case{"uy_customer", M627UYV100::ActionSetCustomerData, "Juan\r213\rCalle 1\r",
             "Juan\x1C"
             "213\x1CI\x1C"
             "C\x1C"
             "Calle 1",
             "Domicilio comercial : "},
        Case{"uy_empty_fields_keep_places", M627UYV100::ActionSetCustomerData, "\r\r\r",
             "\x1C\x1CI\x1C"
             "C\x1C"},
        Case{"pa_rate_cut_to_four", M60880PAV100::Action_TasaIva, "12.345\r", "12.3"},
        Case{"ve_rate", MR300VEV100::Action_TasaIva, "7\r", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Guarded commands: fields and the check value over the code and the fields written ----
std::string WithCheck(tally::fiscal_keys::Variant variant, int code,
                      std::initializer_list<std::string> fields) {
    std::vector<const char*> raw;
    for (const auto& f : fields) raw.push_back(f.c_str());
    char check[8];
    std::snprintf(
        check, sizeof check, "%04X",
        tally::fiscal_keys::CheckValue(variant, code, raw.data(), static_cast<int>(raw.size())));
    return Fs(fields) + FS + check;
}

using tally::fiscal_keys::Variant;

INSTANTIATE_TEST_SUITE_P(
    Guarded, ActionCases,
    ::testing::Values(
        // 177 + '1'*1 + '2'*2 = 326
        Case{"pa_kill", M60880PAV100::ActionKillEprom, "12\r",
             "12\x1C"
             "0146",
             "Número de registro de la impresora : "},
        // 165 + '1'*1 + '2'*2 = 314
        Case{"pa_clear_audit", M60880PAV100::ActionClearAudit, "12\r",
             "12\x1C"
             "013A"},
        // 177 + ('1'+0+1) + ('2'+1+1) = 279
        Case{"ve_kill", MR300VEV100::ActionKillEprom, "12\r",
             "12\x1C"
             "0117"},
        Case{"pa_rates_cut_to_five", M60880PAV100::Action_SetIVARates, "7.00\r10.0000\r15\r\r",
             WithCheck(Variant::Panama, 158, {"7.00", "10.00", "15", ""}),
             "Tasa imponible ITBMS4 : "},
        Case{"pa_init", M60880PAV100::ActionInitEprom, "a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\r",
             WithCheck(Variant::Panama, 176,
                       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}),
             "DV del distribuidor : "}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ESC anywhere abandons the command: the action throws and its buffer stays empty ----
struct EscCase {
    const char* name;
    ACTION action;
    const char* keys;
};

void PrintTo(const EscCase& c, std::ostream* os) {
    *os << c.name;
}

class EscCases : public ScriptedConsole, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscCases, ThrowsAndWritesNothing) {
    Type(GetParam().keys);
    char buffer[1024] = {};
    EXPECT_THROW(GetParam().action(0x40, buffer, sizeof buffer), ESCPressedException);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    All, EscCases,
    ::testing::Values(EscCase{"text", ActionText, "\x1b"},
                      EscCase{"prog_third_question", ActionProgText, "n\rs\r\x1b"},
                      EscCase{"date", ActionFecha, "\x1b"},
                      EscCase{"config_choice", M510V100::ActionConfigIndiv, "\x1b"},
                      EscCase{"config_value", ActionConfigIndiv_7400, "3\r\x1b"},
                      EscCase{"page", ActionSetConfigPage_7400, "2\r\x1b"},
                      EscCase{"page_mq46", ActionSetConfigPage_MQ46, "2\r\x1b"},
                      EscCase{"customer_address", M627UYV100::ActionSetCustomerData, "a\rb\r\x1b"},
                      EscCase{"pa_text", M60880PAV100::ActionPrintText, "\x1b"},
                      EscCase{"pa_rates", M60880PAV100::Action_SetIVARates, "1\r2\r3\r\x1b"},
                      EscCase{"pa_init_last", M60880PAV100::ActionInitEprom,
                              "a\rb\rc\rd\re\rf\rg\rh\ri\rj\r\x1b"},
                      EscCase{"ve_kill", MR300VEV100::ActionKillEprom, "\x1b"},
                      EscCase{"slip", MCHAUDV100::ActionSetSlipCfg, "1\r\x1b"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The command buffer's bounds hold however long the answers ----
struct RoomCase {
    const char* name;
    ACTION action;
    std::string keys;
    int room;
    std::string expected;
};

void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.name;
}

class RoomCases : public ScriptedConsole, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomCases, CutsAtTheRoomLeft) {
    Type(GetParam().keys);
    const ActionRun run = RunAction(GetParam().action, 0x40, GetParam().room);
    EXPECT_EQ(run.bytes, GetParam().expected);
}

const std::string kLong(400, 'x');  // Ask keeps 299 of them
const std::string k299(299, 'x');

INSTANTIATE_TEST_SUITE_P(
    All, RoomCases,
    ::testing::Values(
        RoomCase{"date", ActionFecha, "123456789\r", 5, "1234"},
        RoomCase{"config_value", ActionConfigIndiv_7400, "7\r" + kLong + "\r", 10, ":\x1Cxxxxxxx"},
        RoomCase{"config_full_answer", ActionConfigIndiv_7400, "7\r" + kLong + "\r", 1024,
                 ":\x1C" + k299},
        RoomCase{"no_room_at_all", ActionText, "s\r", 0, ""},
        RoomCase{"room_for_the_nul_only", ActionText, "s\r", 1, ""},
        RoomCase{"customer", M627UYV100::ActionSetCustomerData,
                 kLong + "\r" + kLong + "\r" + kLong + "\r", 1024,
                 k299 + FS + k299 + FS + "I" + FS + "C" + FS + k299},
        RoomCase{"customer_small", M627UYV100::ActionSetCustomerData, "ab\rcd\ref\r", 6,
                 "ab\x1C"
                 "cd"},
        RoomCase{"page_7400", ActionSetConfigPage_7400, "2\r" + kLong + "\r", 50,
                 "H\x1C" + std::string(47, 'x')},
        RoomCase{"page_mq46", ActionSetConfigPage_MQ46, "2\r" + kLong + "\r", 8, "LP:xxxx"},
        // The check value keeps its place; the fields are cut before it is computed.
        RoomCase{"kill_small", M60880PAV100::ActionKillEprom, "123456789\r", 10,
                 WithCheck(Variant::Panama, 177, {"1234"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, GuardedCommandTooLongForTheBufferStaysConsistent) {
    std::string keys;
    for (int i = 0; i < 11; ++i) keys += kLong + "\r";
    Type(keys);
    const ActionRun run = RunAction(M60880PAV100::ActionInitEprom, 0xB0, 1024);
    ASSERT_EQ(run.result, 1023);

    // Split what was written back into its fields: the check covers exactly them.
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = run.bytes.find(FS, start)) != std::string::npos; start = at + 1) {
        fields.push_back(run.bytes.substr(start, at - start));
    }
    const std::string check = run.bytes.substr(start);
    ASSERT_EQ(check.size(), 4u);
    std::vector<const char*> raw;
    for (const auto& f : fields) raw.push_back(f.c_str());
    char expected[8];
    std::snprintf(expected, sizeof expected, "%04X",
                  tally::fiscal_keys::CheckValue(Variant::Panama, 176, raw.data(),
                                                 static_cast<int>(raw.size())));
    EXPECT_EQ(check, expected);
    EXPECT_EQ(fields.front(), k299);
}

}  // namespace
