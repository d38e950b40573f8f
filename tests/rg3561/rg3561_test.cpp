// The RG3561 printers (family MR6000V100): the document-type picker, the text attributes, the
// configuration dialogs, the status analysis, the naming of the accumulated-report records and
// the commands that the set builds from typed answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "codepage.h"
#include "console/console.h"
#include "console/screen_model.h"
#include "intercep.h"
#include "modelos.h"
#include "mr6000ar.h"
#include "mr6000v100.h"
#include "scripted_console.h"
#include "utils.h"

namespace {

constexpr char FS = '\x1C';

const COMMANDSET* Find(const char* key) {
    for (const COMMANDSET* c = MR6000V100::CommandSet; c->Opcion != nullptr; ++c) {
        if (std::strcmp(c->Opcion, key) == 0) return c;
    }
    return nullptr;
}

// The screen as the operator sees it (rows without trailing blanks).
std::string Shown() {
    return Console::CapturedScreenText();
}

// Lines of the picker shown on the screen: "nnn ... text", the last one being the prompt. On
// the fixture's tall screen (200x100) the list takes one column, one type per line.
std::vector<std::string> PickerLines(const std::string& screen) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < screen.size()) {
        size_t end = screen.find('\n', start);
        if (end == std::string::npos) end = screen.size();
        const std::string line = screen.substr(start, end - start);
        if (line.size() > 8 && std::isdigit(static_cast<unsigned char>(line[0])) &&
            line.compare(3, 5, " ... ") == 0) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// ---- Document-type picker ----

struct PickerCase {
    const char* name;
    unsigned char opcode;
    int listed;
    const char* last;  // the entry that becomes the prompt
};

void PrintTo(const PickerCase& c, std::ostream* os) {
    *os << c.name;
}

class Picker : public ScriptedConsole, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(Picker, ListsTheTypesTheCommandAcceptsInCodeOrder) {
    const PickerCase& c = GetParam();
    Type("\r");
    const ActionRun run = RunAction(MR6000V100::GetDocumentID, c.opcode);
    EXPECT_EQ(run.bytes, "");  // Enter alone leaves the field empty
    const std::string screen = Shown();
    const std::vector<std::string> lines = PickerLines(screen);
    ASSERT_EQ(static_cast<int>(lines.size()), c.listed) << screen;
    EXPECT_EQ(lines.front(), "001 ... Factura A");
    EXPECT_EQ(lines.back(), std::string(c.last) + " :");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LT(std::stoi(lines[i - 1]), std::stoi(lines[i])) << lines[i];
    }
    EXPECT_NE(screen.find("\nIdentificador de comprobante...\n001 ... Factura A\n"),
              std::string::npos);
    EXPECT_EQ(screen.find("Indicar el tipo de comprobante a chequear") != std::string::npos,
              c.opcode == 0x8B);
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, Picker,
    ::testing::Values(
        PickerCase{"open_40h_no_reports", 0x40, 36, "910 ... No Fiscal Genérico"},
        PickerCase{"remito_93h", 0x93, 36, "910 ... No Fiscal Genérico"},
        PickerCase{"status_2Ah_all", 0x2A, 43, "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"download_A9h_all", 0xA9, 43,
                   "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"mail_B4h_all", 0xB4, 43, "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"copy_AFh_all", 0xAF, 43, "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"zeta_8Ah_no_daily_close", 0x8A, 42,
                   "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"memory_8Bh", 0x8B, 42, "953 ... Cambio de inscripción de ingresos brutos"},
        PickerCase{"document_8Ch", 0x8C, 42, "953 ... Cambio de inscripción de ingresos brutos"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, PickerLeavesOutTheReportsWhereTheCommandTakesNone) {
    Type("\r");
    RunAction(MR6000V100::GetDocumentID, 0x40);
    const std::string screen = Screen();
    for (const char* absent :
         {"080 ...", "904 ...", "923 ...", "940 ...", "951 ...", "952 ...", "953 ..."}) {
        EXPECT_EQ(screen.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(screen.find("081 ... Tique Factura A\n"), std::string::npos);
    EXPECT_NE(screen.find("907 ... Comprobante Donación\n"), std::string::npos);
}

TEST_F(ScriptedConsole, PickerOffersTheDailyCloseOnlyWhereItCanBeQueried) {
    Type("80\r\r");  // not offered to 8Ah: asked again, then Enter
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x8A).bytes, "");
    Type("80\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x2A).bytes, "80");
}

TEST_F(ScriptedConsole, PickerAsksAgainUntilTheCodeIsListed) {
    Type("999\rabc\r5\r081\r");
    const ActionRun run = RunAction(MR6000V100::GetDocumentID, 0x40);
    EXPECT_EQ(run.bytes, "81");  // written with "%u", not as typed
    EXPECT_EQ(run.result, 2);
    EXPECT_EQ(Count(Shown(), "910 ... No Fiscal Genérico :"), 4);
    EXPECT_EQ(Count(Shown(), "001 ... Factura A"), 1);  // the list is shown once
}

TEST_F(ScriptedConsole, PickerWritesThreeDigitCodes) {
    Type("953\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x2A).bytes, "953");
    Type("1\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x40, 2).bytes, "1");
    Type("120\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x40, 4).bytes, "120");
    // Cut short it would name type 12: without room for the whole code nothing is written.
    Type("120\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, 0x40, 3).bytes, "");
}

// On an 80x24 screen the list goes into columns: while the prompt waits, its title, every type
// and the prompt are in view and no row reaches the last column. Only where the columns would
// still be too wide is a text cut, with "~"; the choice is then confirmed with the whole text.
struct ScreenPickerCase {
    const char* name;
    unsigned char opcode;
    int listed;
    const char* title;   // the picker's first line
    const char* prompt;  // the last type, whole
    const char* row;     // one row of the columns as shown
    const char* typed;
    const char* chosen;
};

void PrintTo(const ScreenPickerCase& c, std::ostream* os) {
    *os << c.name;
}

class PickerOnAScreen : public ScriptedConsole,
                        public ::testing::WithParamInterface<ScreenPickerCase> {};

TEST_P(PickerOnAScreen, FitsEightyByTwentyFour) {
    const ScreenPickerCase& c = GetParam();
    Console::CaptureOutput(80, 24);
    Type(std::string(c.typed) + "\r");
    EXPECT_EQ(RunAction(MR6000V100::GetDocumentID, c.opcode).bytes, c.typed);
    const std::string out = Console::CapturedOutput();
    const std::string prompt = std::string(c.prompt) + " : ";
    const std::size_t at = out.find(prompt);
    ASSERT_NE(at, std::string::npos) << out;
    // The screen as the prompt waits.
    Console::ScreenModel screen(80, 24);
    screen.Feed(out.substr(0, at + prompt.size()));
    const std::vector<std::string> rows = screen.Rows();
    const std::regex entry("(^|  )[0-9]{3} ");
    int listed = 0, titles = 0, cut = 0;
    for (const std::string& row : rows) {
        EXPECT_LT(tally::codepage::TerminalWidth(row), 80u) << row;
        listed += static_cast<int>(
            std::distance(std::sregex_iterator(row.begin(), row.end(), entry), {}));
        titles += row == c.title;
        cut += static_cast<int>(std::count(row.begin(), row.end(), '~'));
    }
    EXPECT_EQ(titles, 1) << screen.Text();
    EXPECT_EQ(listed, c.listed) << screen.Text();
    EXPECT_EQ(rows[screen.CursorRow() - 1], std::string(c.prompt) + " :");
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << screen.Text();
    EXPECT_EQ(cut > 0, std::string(c.row).find('~') != std::string::npos) << screen.Text();
    const std::vector<std::string> after = Console::CapturedScreen();
    EXPECT_NE(std::find(after.begin(), after.end(), c.chosen), after.end()) << Shown();
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, PickerOnAScreen,
    ::testing::Values(
        ScreenPickerCase{"status_2Ah_two_columns_whole", 0x2A, 43,
                         "Identificador de comprobante...",
                         "953 ... Cambio de inscripción de ingresos brutos",
                         "080 ... Informe Diario de Cierre  910 ... No Fiscal Genérico", "80",
                         "Comprobante elegido : 080 ... Informe Diario de Cierre"},
        ScreenPickerCase{"open_40h_two_columns_whole", 0x40, 36, "Identificador de comprobante...",
                         "910 ... No Fiscal Genérico", "082 ... Tique Factura B", "907",
                         "Comprobante elegido : 907 ... Comprobante Donación"},
        ScreenPickerCase{"memory_8Bh_three_columns_cut", 0x8B, 42,
                         "Indicar el tipo de comprobante a chequear o tipear <enter>",
                         "953 ... Cambio de inscripción de ingresos brutos",
                         "012 Nota de débito C   113 Tique Nota de Crédito B  923 Mensaje del "
                         "controlado~",
                         "923", "Comprobante elegido : 923 ... Mensaje del controlador fiscal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, PickerEscapeAbandonsTheCommand) {
    Type("\x1b");
    char buffer[16] = {};
    EXPECT_THROW(MR6000V100::GetDocumentID(0x40, buffer, sizeof buffer), ESCPressedException);
    EXPECT_STREQ(buffer, "");
}

// ---- Text attributes ----

struct AttributeCase {
    const char* typed;
    const char* written;
};

class Attributes : public ScriptedConsole, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(Attributes, OptionsAreOredIntoOneHexDigit) {
    const AttributeCase& c = GetParam();
    Type(std::string(c.typed) + "\r");
    const ActionRun run = RunAction(MR6000V100::ActionSetAtributo, 0x41);
    EXPECT_EQ(run.bytes, c.written) << '"' << c.typed << '"';
    EXPECT_EQ(run.result, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, Attributes,
                         ::testing::Values(AttributeCase{"2,4", "A"}, AttributeCase{"2, 3 ,9", "6"},
                                           AttributeCase{"1,1", "1"}, AttributeCase{"", "0"},
                                           AttributeCase{"4 3 2 1", "F"},
                                           AttributeCase{",,3,,", "4"}, AttributeCase{"0,5,x", "0"},
                                           AttributeCase{"-2", "0"}, AttributeCase{"3", "4"}));

TEST_F(ScriptedConsole, AttributesShowTheFourOptionsAndAskWithTheLast) {
    Type("2\r");
    RunAction(MR6000V100::ActionSetAtributo, 0x49);
    const std::string before =
        "\nAtributos del texto : \n\n"
        "Nota 1: Para ingresar el valor por omisión tipear <enter>.\n"
        "Npta 2: Es posible ingresar más de una opción de atributo separando cada\n"
        "una por el caracter ',' (ejemplo '2,4') : \n\n"
        "1 ... Borrado de texto o línea no programada\n"
        "2 ... Texto en doble ancho\n"
        "3 ... Texto Centrado\n";
    EXPECT_EQ(Screen().substr(0, before.size()), before);
    // Asked on the same row, right after the third option.
    EXPECT_EQ(Shown().substr(Shown().rfind('\n') + 1), "4 ... Texto en negrita : 2");
}

TEST_F(ScriptedConsole, AttributesReadOnlyTheFirst99Characters) {
    // 98 blanks, then "2": the "2" is the 99th character and counts; a "4" after it does not.
    Type(std::string(98, ' ') + "24\r");
    EXPECT_EQ(RunAction(MR6000V100::ActionSetAtributo, 0x41).bytes, "2");
}

TEST_F(ScriptedConsole, AttributesWithoutRoomWriteNothing) {
    Type("2\r");
    EXPECT_EQ(RunAction(MR6000V100::ActionSetAtributo, 0x41, 1).result, 0);
}

// ---- Configuration ----

struct ConfigCase {
    const char* name;
    ACTION action;
    const char* keys;
    std::string written;
    const char* shown = "";  // as on the screen: no blanks at the ends of rows
};

void PrintTo(const ConfigCase& c, std::ostream* os) {
    *os << c.name;
}

class Config : public ScriptedConsole, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(Config, WritesTheLetterAndTheValue) {
    const ConfigCase& c = GetParam();
    Type(c.keys);
    const ActionRun run = RunAction(c.action, 0xAD);
    EXPECT_EQ(run.bytes, c.written);
    if (*c.shown) {
        EXPECT_NE(Shown().find(c.shown), std::string::npos) << Shown();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Config,
    ::testing::Values(
        ConfigCase{"read_habilitacion", MR6000V100::ActionGetConfig, "10\r", "H",
                   "10 ... Tipo de habilitación\n"},
        ConfigCase{"set_habilitacion", MR6000V100::ActionSetConfig, "10\rM\r",
                   std::string("H") + FS + "M",
                   "Parámetro de la configuración :\n'A' .... Documentos A\n"
                   "'L' .... Documentos A con leyenda\n'M' .... Documentos M : M"},
        ConfigCase{"set_limit", MR6000V100::ActionSetConfig, "1\r1500.00\r",
                   std::string("B") + FS + "1500.00", "Monto : 1500.00"},
        ConfigCase{"read_timeout_digit", MR6000V100::ActionGetConfig, "12\r", "8"},
        ConfigCase{"qr_is_the_prompt", MR6000V100::ActionGetConfig, "13\r", "9",
                   "13 ... Impresión de código QR : "},
        ConfigCase{"fourteen_not_offered", MR6000V100::ActionGetConfig, "14\r0\r2\r", "C"},
        ConfigCase{"m7300_read_power_saving", M7300V100::ActionGetConfig, "14\r", "F",
                   "13 ... Impresión de código QR\n14 ... Timeout modo ahorro energía : 14"},
        ConfigCase{"m7300_set_power_saving", M7300V100::ActionSetConfig, "14\r300\r",
                   std::string("F") + FS + "300", "Timeout en segundos : 300"},
        ConfigCase{"m7300_set_habilitacion", M7300V100::ActionSetConfig, "10\rM\r",
                   std::string("H") + FS + "M"},
        ConfigCase{"m7300_fifteen_not_offered", M7300V100::ActionGetConfig, "15\r9\r", "E"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsole, ConfigurationMenuLinesAsShown) {
    Type("3\r");
    RunAction(MR6000V100::ActionGetConfig, 0xAE);
    EXPECT_EQ(Shown(),
              "\nSeleccione la configuración a modificar :\n"
              " 1 ... Límite de documentos B/C\n"
              " 2 ... Impresión de CAMBIO 0.00\n"
              " 3 ... Impresión de leyendas opcionales\n"
              " 4 ... Corte de papel\n"
              " 5 ... Reimpresión de cancelados\n"
              " 6 ... Leyenda de pago para saldo\n"
              " 7 ... Habilitación de sonido\n"
              " 8 ... Chequeo de desborde\n"
              " 9 ... Borrado automático de auditoría\n"
              "10 ... Tipo de habilitación\n"
              "11 ... Interlineado\n"
              "12 ... Timeout de envío de respuesta en espera\n"
              "13 ... Impresión de código QR : 3");
}

// Identifier 68 reaches the 7300 dialogs through the interception table; the other RG3561
// models keep the family's own.
TEST(Interception, The7300GetsItsOwnConfigurationDialogs) {
    for (const char* key : {"ba", "bb"}) {
        const COMMANDSET* original = Find(key);
        ASSERT_NE(original, nullptr);
        COMMANDSET entry = *original;
        EXPECT_EQ(Intercept(VER_PRN_7300AR_V100, &entry), original->CodOper);
        ASSERT_NE(entry.Form, original->Form);
        EXPECT_STREQ(entry.Form[0].Msg, "");
        EXPECT_EQ(entry.Form[0].Action, std::strcmp(key, "ba") == 0 ? M7300V100::ActionSetConfig
                                                                    : M7300V100::ActionGetConfig);
        EXPECT_EQ(entry.Form[1].Msg, nullptr);
        EXPECT_EQ(entry.Respuestas, original->Respuestas);

        for (int version : {64, 66, 67}) {
            COMMANDSET other = *original;
            Intercept(version, &other);
            EXPECT_EQ(other.Form, original->Form) << version;
        }
    }
    EXPECT_EQ(Find("ba")->Form[0].Action, MR6000V100::ActionSetConfig);
    EXPECT_EQ(Find("bb")->Form[0].Action, MR6000V100::ActionGetConfig);
}

// ---- Status analysis ----

class Analysis : public ScriptedConsole {
  protected:
    static std::string Explain(std::vector<const char*> fields) {
        Screen();  // drop what came before
        Console::CaptureOutput(200, 100);
        MR6000V100::AnalizarRespuestaStatus(fields.data(), static_cast<int>(fields.size()));
        return Screen();
    }
};

TEST_F(Analysis, EveryInternalStateHasItsText) {
    const char* const texts[] = {"Estado desconocido",
                                 "CF No Incializado",
                                 "Inicio Jornada Fiscal",
                                 "En Jornada Fiscal",
                                 "Vendiendo items",
                                 "Imprimiendo texto fiscal",
                                 "Pagando",
                                 "Ingresando otros tributos",
                                 "Realizando operación ajuste",
                                 "Realizando operación global IVA",
                                 "Realizando operación anticipo",
                                 "Imprimiendo lineas de recibo",
                                 "Imprimendo texto no fiscal",
                                 "Cinta de auditoría completa, esperando última zeta",
                                 "Cinta de auditoría completa",
                                 "Controlador fiscal esperando baja",
                                 "Controlador fiscal dado de baja",
                                 "Controlador fiscal bloqueado"};
    for (int state = 0; state < 18; ++state) {
        const std::string value = std::to_string(state);
        const std::string out = Explain({"0080", "0000", "0000", value.c_str(), "0"});
        EXPECT_NE(out.find("\nEstado interno [" + value + "]: \n" + texts[state] + "\n"),
                  std::string::npos)
            << out;
    }
}

TEST_F(Analysis, AuxiliaryFlagsInBitOrder) {
    const struct {
        const char* word;
        const char* shown;
    } cases[] = {
        {"0001", "[0001]: \nMemoria de auditoría llena\n\n"},
        {"0002", "[0002]: \nMemoria de auditoría casi llena\n\n"},
        {"0004", "[0004]: \nDatos de cliente almacenados\n\n"},
        {"0008", "[0008]: \nCódigo de barras almacenado\n\n"},
        {"0010", "[0010]: \nOperando en modo entrenamiento\n\n"},
        {"0020", "[0020]: \nEl último comprobante fue cancelado\n\n"},
        {"002c",
         "[002C]: \nDatos de cliente almacenados\nCódigo de barras almacenado\n"
         "El último comprobante fue cancelado\n\n"},
        {"0040", "[0040]: \n<No hay mensaje disponible para este estado>\n\n"},
        {"FF80", "[FF80]: \n<No hay mensaje disponible para este estado>\n\n"},
    };
    for (const auto& c : cases) {
        const std::string out = Explain({"0000", "0000", c.word, "3", "0"});
        EXPECT_EQ(out.substr(0, out.find("Estado interno")),
                  std::string("\n\nSignificado del estado auxiliar ") + c.shown)
            << c.word;
    }
}

TEST_F(Analysis, DocumentInProgress) {
    const struct {
        const char* document;
        const char* shown;
    } cases[] = {
        {"0", "\nComprobante en curso: \nActualmente no hay un documento abierto\n"},
        {"83", "\nComprobante en curso: \nDocumento Actual: Tique\n"},
        {"910", "\nComprobante en curso: \nDocumento Actual: No Fiscal Genérico\n"},
        {"5", "\nComprobante en curso: \n"},
        {"", "\nComprobante en curso: \nActualmente no hay un documento abierto\n"},
    };
    for (const auto& c : cases) {
        const std::string out = Explain({"0000", "0000", "0000", "3", c.document});
        EXPECT_EQ(out.substr(out.find("\nComprobante")), c.shown) << c.document;
    }
}

// ---- Naming the records of the accumulated reports ----

int Names(RESPUESTAS list) {
    int n = 0;
    while (list[n] != nullptr) ++n;
    return n;
}

TEST(AccumulatedReports, RecordListsHaveTheirLengthsAndLayout) {
    EXPECT_EQ(Names(MR6000V100::Resp_SendZetaInfo_Detalle_DF), 53);
    EXPECT_EQ(Names(MR6000V100::Resp_SendDocInfo_Detalle_DF), 63);
    EXPECT_EQ(Names(MR6000V100::Resp_SendZetaInfo_Detalle_DNFH), 5);
    EXPECT_EQ(Names(MR6000V100::Resp_SendZetaInfo_Detalle_DNFHNoAcum), 4);
    EXPECT_EQ(Names(MR6000V100::Resp_SendZetaInfo_Global), 10);

    const auto* zeta = MR6000V100::Resp_SendZetaInfo_Detalle_DF;
    EXPECT_STREQ(zeta[0], "Registro");
    EXPECT_STREQ(zeta[10], "Total Tributos");
    EXPECT_STREQ(zeta[11], "Alicuota IVA");
    EXPECT_STREQ(zeta[30], "Monto IVA");
    EXPECT_STREQ(zeta[31], "Código Tributo");
    EXPECT_STREQ(zeta[52], "Monto Tributo");
    const auto* doc = MR6000V100::Resp_SendDocInfo_Detalle_DF;
    EXPECT_STREQ(doc[13], "Monto Neto sin IVA");
    EXPECT_STREQ(doc[40], "Monto Neto sin IVA");
    EXPECT_STREQ(doc[41], "Código Tributo");
    EXPECT_STREQ(doc[62], "Monto Tributo");
    EXPECT_STREQ(MR6000V100::Resp_SendZetaInfo_Global[9], "Total DNFH");
}

TEST(AccumulatedReports, TheRecordTypeChoosesTheNames) {
    const struct {
        int version;
        unsigned char opcode;
        const char* field2;
        RESPUESTAS expected;
    } cases[] = {
        {64, 0x8A, "1", MR6000V100::Resp_SendZetaInfo_Detalle_DF},
        {66, 0x8B, "1", MR6000V100::Resp_SendZetaInfo_Detalle_DF},
        {67, 0x8D, "1", MR6000V100::Resp_SendZetaInfo_Detalle_DF},
        {68, 0x8C, "1", MR6000V100::Resp_SendDocInfo_Detalle_DF},
        {64, 0x8C, "2", MR6000V100::Resp_SendZetaInfo_Detalle_DNFH},
        {64, 0x8D, "3", MR6000V100::Resp_SendZetaInfo_Detalle_DNFHNoAcum},
        {64, 0x8A, "4", MR6000V100::Resp_SendZetaInfo_Global},
        {64, 0x8D, "42", MR6000V100::Resp_SendZetaInfo_Global},  // only the first character
        {64, 0x8D, "5", nullptr},
        {64, 0x8D, "", nullptr},
        {64, 0x8D, nullptr, nullptr},
        {64, 0x89, "1", nullptr},
        {64, 0x8E, "1", nullptr},
        {4, 0x8A, "1", nullptr},  // not an RG3561 model
        {65, 0x8A, "1", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MR6000V100::RespuestasDeRegistro(c.version, c.opcode, c.field2), c.expected)
            << c.version << " " << int(c.opcode) << " " << (c.field2 ? c.field2 : "null");
    }
}

// ---- The configuration answer, one item per line ----

TEST_F(ScriptedConsole, ConfigurationItemsOnePerLine) {
    MR6000V100::MostrarItemsConfiguracion("B=1000.00|C=P|S=Saldo pendiente");
    EXPECT_EQ(Screen(), std::string(44, ' ') + "B = 1000.00\n" + std::string(44, ' ') + "C = P\n" +
                            std::string(44, ' ') + "S = Saldo pendiente\n");
}

TEST_F(ScriptedConsole, ConfigurationItemsWithoutExactlyOneEqualSignAreLeftOut) {
    MR6000V100::MostrarItemsConfiguracion("|A=1||sin igual|B=2=3|=4|C=|D=5|");
    EXPECT_EQ(Screen(), std::string(44, ' ') + "A = 1\n" + std::string(44, ' ') + "D = 5\n");
}

TEST_F(ScriptedConsole, ConfigurationItemsCutLongNamesAndStopAtTheLimits) {
    const std::string longName(60, 'n');
    MR6000V100::MostrarItemsConfiguracion((longName + "=v").c_str());
    EXPECT_EQ(Screen(), std::string(45, 'n') + " = v\n");

    // The list is looked at in its first 2000 characters.
    Console::CaptureOutput(200, 100);
    MR6000V100::MostrarItemsConfiguracion((std::string(1996, 'x') + "|A=12").c_str());
    EXPECT_EQ(Screen(), std::string(44, ' ') + "A = 1\n");

    std::string list;
    for (int i = 0; i < 400; ++i) list += "K=" + std::to_string(i % 10) + "|";  // 4 chars each
    Console::CaptureOutput(200, 100);
    MR6000V100::MostrarItemsConfiguracion(list.c_str());
    EXPECT_EQ(Count(Screen(), "K = "), 100);  // at most 100 items

    // An item longer than 200 characters is looked at in its first 200 only.
    Console::CaptureOutput(200, 100);
    MR6000V100::MostrarItemsConfiguracion(("V=" + std::string(300, 'x')).c_str());
    EXPECT_EQ(Screen(), std::string(44, ' ') + "V = " + std::string(198, 'x') + "\n");
}

// ---- The command set ----

// The set in order: key, opcode, prompted fields (-1: no form), the actions of its form in
// order, the fixed tail and the number of answer names (-1: none).
TEST(CommandSet, SeventyTwoEntriesAsListed) {
    using namespace MR6000V100;
    const ACTION Fecha = Find("bc")->Form[0].Action;  // ActionFecha
    const ACTION Hora = Find("bc")->Form[1].Action;   // ActionHora
    const struct {
        const char* key;
        unsigned char op;
        int prompts;
        std::vector<ACTION> actions;
        const char* tail;
        int names;
    } rows[] = {
        {"1", 0x2A, 0, {GetDocumentID}, nullptr, 7},
        {"2", 0x40, 0, {GetDocumentID}, nullptr, 1},
        {"3", 0x41, 2, {ActionSetAtributo}, nullptr, -1},
        {"4", 0x42, 14, {}, nullptr, -1},
        {"5", 0x55, 4, {}, nullptr, -1},
        {"6", 0x6D, 10, {}, nullptr, -1},
        {"7", 0x54, 6, {}, nullptr, -1},
        {"9", 0x61, 4, {}, nullptr, -1},
        {"a", 0x43, 2, {}, nullptr, 8},
        {"b", 0x44, 8, {}, nullptr, 1},
        {"c", 0x45, 2, {}, nullptr, 2},
        {"e", 0x49, 2, {ActionSetAtributo}, nullptr, -1},
        {"o", 0x53, 1, {}, nullptr, 1},
        {"p", 0x47, 2, {}, nullptr, 14},
        {"q", 0x2E, -1, {}, nullptr, 2},
        {"M", 0x98, -1, {}, nullptr, -1},
        {"P", 0x2C, -1, {}, nullptr, 5},
        {"g", 0x39, -1, {}, "\x1cZ", 21},
        {"h", 0x39, -1, {}, "\x1cX", 15},
        {"i", 0x3A, 3, {}, nullptr, -1},
        {"k", 0x3B, 3, {}, nullptr, -1},
        {"n", 0x37, -1, {}, nullptr, 2},
        {"aa", 0x62, 8, {}, nullptr, -1},
        {"ab", 0x93, 3, {GetDocumentID}, nullptr, -1},
        {"ac", 0x94, 1, {}, nullptr, 3},
        {"ad", 0xB7, 4, {}, nullptr, -1},
        {"ae", 0xB8, 8, {}, nullptr, -1},
        {"af", 0x5A, 4, {}, nullptr, -1},
        {"ag", 0x97, 1, {}, nullptr, -1},
        {"ba", 0xAD, 0, {ActionSetConfig}, nullptr, -1},
        {"bb", 0xAE, 0, {ActionGetConfig}, nullptr, 1},
        {"bc", 0x58, 0, {Fecha, Hora}, nullptr, -1},
        {"bd", 0x59, -1, {}, nullptr, 2},
        {"be", 0x9E, 4, {ActionSetAtributo}, nullptr, -1},
        {"bf", 0x9F, 3, {}, nullptr, 2},
        {"bg", 0x90, 2, {}, nullptr, -1},
        {"bh", 0x91, -1, {}, nullptr, -1},
        {"bi", 0xA2, 3, {}, nullptr, -1},
        {"bj", 0xA3, -1, {}, nullptr, 3},
        {"bk", 0xB2, 3, {}, nullptr, -1},
        {"bl", 0xB3, -1, {}, nullptr, 3},
        {"bm", 0xB5, 1, {}, nullptr, -1},
        {"bn", 0xB6, -1, {}, nullptr, 1},
        {"ca", 0xA6, 5, {}, nullptr, -1},
        {"cb", 0xA7, -1, {}, nullptr, -1},
        {"cc", 0xA9, 4, {GetDocumentID}, nullptr, -1},
        {"cd", 0xAC, -1, {}, nullptr, -1},
        {"ce", 0x76, 3, {}, nullptr, -1},
        {"cf", 0x77, -1, {}, nullptr, -1},
        {"cg", 0xB9, 2, {}, nullptr, 2},
        {"ch", 0xBA, 2, {}, nullptr, 2},
        {"da", 0x8A, 2, {GetDocumentID}, nullptr, 1},
        {"db", 0x8B, 0, {GetDocumentID}, nullptr, 1},
        {"dc", 0x8C, 1, {GetDocumentID}, nullptr, 1},
        {"dd", 0x8D, -1, {}, nullptr, 1},
        {"ea", 0x78, 1, {}, nullptr, -1},
        {"eb", 0x6E, 1, {}, nullptr, -1},
        {"ec", 0x63, 1, {}, nullptr, -1},
        {"ed", 0x73, -1, {}, nullptr, 7},
        {"fa", 0xB4, 2, {GetDocumentID}, nullptr, -1},
        {"fb", 0x99, -1, {}, nullptr, 1},
        {"fc", 0xAF, 1, {GetDocumentID}, nullptr, -1},
        {"fd", 0x50, 1, {}, nullptr, -1},
        {"fe", 0x51, 1, {}, nullptr, -1},
        {"ff", 0x52, 1, {}, nullptr, -1},
        {"fg", 0x7B, -1, {}, nullptr, -1},
        {"fh", 0xAA, -1, {}, nullptr, -1},
        {"fi", 0xAB, -1, {}, nullptr, -1},
        {"fj", 0xA8, 3, {}, nullptr, 1},
        {"fk", 0x48, -1, {}, nullptr, 3},
        {"V", 0xA1, -1, {}, nullptr, -1},
        {"+", 0x7F, -1, {}, nullptr, 6},
    };
    ASSERT_EQ(std::size(rows), 72u);
    ASSERT_NE(Fecha, nullptr);
    ASSERT_NE(Hora, nullptr);
    const COMMANDSET* set = CommandSet;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const COMMANDSET& c = set[i];
        SCOPED_TRACE(r.key);
        ASSERT_NE(c.Opcion, nullptr);
        EXPECT_STREQ(c.Opcion, r.key);
        EXPECT_EQ(c.CodOper, r.op);
        if (r.tail == nullptr) {
            EXPECT_EQ(c.BufAux, nullptr);
        } else {
            EXPECT_STREQ(c.BufAux, r.tail);
        }
        if (r.names < 0) {
            EXPECT_EQ(c.Respuestas, nullptr);
        } else {
            ASSERT_NE(c.Respuestas, nullptr);
            EXPECT_EQ(Names(c.Respuestas), r.names);
        }
        if (r.prompts < 0) {
            EXPECT_EQ(c.Form, nullptr);
            continue;
        }
        ASSERT_NE(c.Form, nullptr);
        int prompts = 0;
        std::vector<ACTION> actions;
        for (const Formatos* f = c.Form; f->Msg != nullptr; ++f) {
            prompts += *f->Msg != '\0';
            if (f->Action != nullptr) actions.push_back(f->Action);
            EXPECT_EQ(f->Format, nullptr);
            // A field is an action or a prompt, never both: the attribute is a field of its own.
            EXPECT_TRUE((*f->Msg == '\0') != (f->Action == nullptr)) << f->Msg;
        }
        EXPECT_EQ(prompts, r.prompts);
        EXPECT_EQ(actions, r.actions);
    }
    EXPECT_EQ(set[72].Opcion, nullptr);
}

TEST(CommandSet, TextsQuotedExactly) {
    EXPECT_STREQ(Find("p")->Respuestas[13], "MontoTotalImpreso\t");
    EXPECT_STREQ(Find("a")->Descripcion, "Subtotal  ");
    EXPECT_STREQ(Find("1")->Respuestas[0], "Estado auxiliar del controlador fiscal");
    EXPECT_STREQ(Find("1")->Respuestas[6], "Cantidad de comprobantes cancelados");
    EXPECT_STREQ(Find("4")->Form[1].Msg, "Cantidad :\n[+/-][0...8 enteros].[0...10 decimales] : ");
    EXPECT_STREQ(Find("4")->Form[13].Msg, "Código de unidad de medida : ");
    EXPECT_STREQ(Find("6")->Form[4].Msg,
                 "Identificador de tipo de Impuesto Interno :\n'0' ...... 'K' para imp. internos "
                 "porcent.\n'+' ...... 'K' para imp. internos fijos\n'$' ...... Imp. internos "
                 "fijos por monto\n'%' ...... Imp. internos porcentuales : ");
    EXPECT_STREQ(Find("i")->Form[1].Msg, "Fecha Final  (AAMMDD) : ");
    EXPECT_STREQ(Find("fj")->Form[1].Msg,
                 "Indicar la estación o presionar <enter> para seleccionar \nel valor por "
                 "defacto: \n\n'T' ... Estación Ticket\n'S' ... Estación Hoja  : ");
    EXPECT_STREQ(Find("ec")->Form[0].Msg,
                 "Nueva Responsabilidad \n'I' ... Responsable Inscripto\n'E' ... Exento\n'M' "
                 "... Reponsable Monotributo\n'S' ... Monotributista Social\n'A' ... No "
                 "Responsable : ");
    EXPECT_STREQ(Find("g")->Respuestas[20], "Cantidad emitidos DNFH");
    EXPECT_STREQ(Find("+")->Respuestas[5], "Versión del protocolo");
    // The accumulated reports name no field of their own.
    for (const char* key : {"da", "db", "dc", "dd"}) EXPECT_STREQ(Find(key)->Respuestas[0], "");
}

// ---- Commands built from typed answers ----

// Builds the command of a menu entry the way the console does: the opcode; with a form, 1Ch
// and each field (the action's text, then the typed answer), fields separated by 1Ch; then
// the fixed tail.
std::string BuildCommand(const COMMANDSET& entry) {
    char buffer[1024] = {};
    int at = 0;
    buffer[at++] = static_cast<char>(entry.CodOper);
    if (entry.Form != nullptr) {
        buffer[at++] = FS;
        for (const Formatos* f = entry.Form; f->Msg != nullptr; ++f) {
            if (f->Action != nullptr) at += f->Action(entry.CodOper, buffer + at, 1024 - at);
            if (*f->Msg != '\0') {
                int length = 0;
                const char* typed = Ask(f->Msg, &length, 0);
                at += std::snprintf(buffer + at, 1024 - at, f->Format ? f->Format : "%s", typed);
            }
            if (f[1].Msg != nullptr) buffer[at++] = FS;
        }
    }
    std::string command(buffer, at);
    if (entry.BufAux != nullptr) command += entry.BufAux;
    return command;
}

std::string Fields(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& f : fields) out += FS + f;
    return out;
}

struct BuildCase {
    const char* name;
    int version;
    const char* key;
    const char* keys;
    std::string command;
};

void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

class Commands : public ScriptedConsole, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(Commands, BuiltFromTheAnswers) {
    const BuildCase& c = GetParam();
    const COMMANDSET* original = Find(c.key);
    ASSERT_NE(original, nullptr);
    COMMANDSET entry = *original;  // the interception changes only this copy
    ASSERT_EQ(Intercept(c.version, &entry), original->CodOper);
    Type(c.keys);
    EXPECT_EQ(BuildCommand(entry), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Set, Commands,
    ::testing::Values(
        BuildCase{"status_enter", 64, "1", "\r", "\x2A\x1C"},
        BuildCase{"status_asked_again", 64, "1", "999\r83\r", "\x2A" + Fields({"83"})},
        BuildCase{"open_tique", 66, "2", "83\r", "\x40" + Fields({"83"})},
        BuildCase{"fiscal_text", 64, "3", "2,4\rHola\r1\r", "\x41" + Fields({"A", "Hola", "1"})},
        BuildCase{"non_fiscal_text_default", 64, "e", "\rTexto\r\r",
                  "\x49" + Fields({"0", "Texto", ""})},
        BuildCase{"user_line", 67, "be", "1\r3\rMi Comercio\rT\rH\r",
                  "\x9E" + Fields({"1", "4", "Mi Comercio", "T", "H"})},
        BuildCase{"close_z", 64, "g", "", "\x39\x1CZ"},
        BuildCase{"close_x", 64, "h", "", "\x39\x1CX"}, BuildCase{"cancel", 64, "M", "", "\x98"},
        BuildCase{"read_config", 64, "bb", "10\r", "\xAE" + Fields({"H"})},
        BuildCase{"set_config", 64, "ba", "10\rM\r", "\xAD" + Fields({"H\x1CM"})},
        BuildCase{"read_config_7300", 68, "bb", "14\r", "\xAE" + Fields({"F"})},
        BuildCase{"set_config_7300", 68, "ba", "14\r60\r",
                  "\xAD" + Fields({"F\x1C"
                                   "60"})},
        BuildCase{"zeta_report", 64, "da", "Z\r12\r\r", "\x8A" + Fields({"Z", "12", ""})},
        BuildCase{"memory_report", 64, "db", "1\r", "\x8B" + Fields({"1"})},
        BuildCase{"document_report", 64, "dc", "81\r123\r", "\x8C" + Fields({"81", "123"})},
        BuildCase{"next_record", 64, "dd", "", "\x8D"},
        BuildCase{"remito_lines", 64, "ab", "1\r91\r2\r345\r",
                  "\x93" + Fields({"1", "91", "2", "345"})},
        BuildCase{"download_documents", 64, "cc", "1\r10\r80\rN\rP\r",
                  "\xA9" + Fields({"1", "10", "80", "N", "P"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
