// The real tallyterm with an RG3561 model on a pseudo-terminal, against tallysim being that
// printer: the status request through the document-type picker, an accumulated report walked
// record by record under the names of each record type, and the configuration set and read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "pty_session.h"
#include "stand_in.h"
#include "temp_dir.h"

namespace {

const std::string kTallyterm = std::string(TALLY_BUILD_DIR) + "/bin/tallyterm";
constexpr int kQuick = 10000;
const std::string kEsc = "\x1b";

class Rg3561Session : public ::testing::Test {
  protected:
    // tallysim as printer `model` on a line, tallyterm on it with -m `model`, at the menu.
    void Start(const std::string& model, std::vector<std::string> args = {}) {
        ASSERT_TRUE(sim_.StartLine({"--printer", model}));
        args.insert(args.begin(), {"-p", sim_.LinePath(), "-m", model});
        term_.Start(kTallyterm, args, dir_.path());
        ASSERT_TRUE(term_.WaitForText("Comando :", kQuick)) << term_.ScreenText();
    }
    void Expect(const std::string& text) {
        EXPECT_TRUE(term_.WaitForText(text, kQuick)) << "waiting for: " << text << "\n"
                                                     << term_.ScreenText();
    }
    // Types the answers of a command's prompts, waiting for each prompt first.
    void Answer(const std::vector<std::pair<std::string, std::string>>& prompts) {
        for (const auto& [prompt, typed] : prompts) {
            Expect(prompt);
            term_.Send(typed + "\r");
        }
    }
    // After an answer: back to the menu without looking at the detail.
    void Continue() {
        Expect("Presione");
        term_.Send(" ");
        Expect("Comando :");
    }
    int Leave() {
        term_.Send(kEsc);
        const int status = term_.WaitForExit(kQuick);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir_;
    StandIn sim_{dir_.path()};
    PtySession term_{100, 120};  // the whole document-type list fits
};

TEST_F(Rg3561Session, StatusRequestThroughTheDocumentTypePicker) {
    Start("6000v100", {"-s", "cmds.txt"});
    Expect("KDX/MR-6000F V: 01.00");
    term_.Send("1\r");
    Expect("Identificador de comprobante...");
    Expect("080 ... Informe Diario de Cierre");
    Expect("953 ... Cambio de inscripción de ingresos brutos :");
    term_.Send("999\r");  // not a document type: asked again
    term_.Send("83\r");
    Expect("Respuesta: [*");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("Estado auxiliar del controlador fiscal = 0000");
    Expect("Comprobante informado = 83");
    Expect("Significado del estado auxiliar [0000]:");
    Expect("<No hay mensaje disponible para este estado>");
    Expect("Estado interno [2]:");
    Expect("Inicio Jornada Fiscal");
    Expect("Actualmente no hay un documento abierto");
    term_.Send(" ");
    Expect("Comando :");

    // Enter at the picker: the request goes out with an empty field.
    term_.Send("1\r");
    Expect("953 ... Cambio de inscripción de ingresos brutos :");
    term_.Send("\r");
    Continue();
    EXPECT_EQ(Leave(), 0);
    const std::string saved = dir_.Read("cmds.txt");
    EXPECT_NE(saved.find(": *\x1c"
                         "83\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find(": *\x1c\n"), std::string::npos) << saved;
}

// A technician's 80x24 window: the status request's picker shows its title, every type and
// its prompt at once, and the choice is confirmed with its whole text.
TEST(Rg3561Window, PickerFitsEightyByTwentyFour) {
    TempDir dir;
    StandIn sim{dir.path()};
    ASSERT_TRUE(sim.StartLine({"--printer", "6000v100"}));
    PtySession term(80, 24);
    term.Start(kTallyterm, {"-p", sim.LinePath(), "-m", "6000v100"}, dir.path());
    ASSERT_TRUE(term.WaitForText("Comando :", kQuick)) << term.ScreenText();
    term.Send("1\r");
    ASSERT_TRUE(term.WaitForText("953 ... Cambio de inscripción de ingresos brutos :", kQuick))
        << term.ScreenText();
    const std::string screen = term.ScreenText();
    for (const char* shown :
         {"\nIdentificador de comprobante...\n001 ... Factura A ", "\n091 ... Remito R ",
          "  110 ... Tique Nota de Crédito\n", "  952 ... Cambio categorización iva\n953 ... "}) {
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    }
    term.Send("83\r");
    EXPECT_TRUE(term.WaitForText("Comprobante elegido : 083 ... Tique", kQuick))
        << term.ScreenText();
    EXPECT_TRUE(term.WaitForText("Presione", kQuick)) << term.ScreenText();
    term.Send(" ");
    EXPECT_TRUE(term.WaitForText("Comando :", kQuick)) << term.ScreenText();
    term.Send(kEsc);
    const int status = term.WaitForExit(kQuick);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(Rg3561Session, AccumulatedReportWalkedRecordByRecord) {
    Start("6000v100");
    // One ticket: open, one item at 21 %, pay, close.
    term_.Send("2\r");
    Answer({{"910 ... No Fiscal Genérico :", "83"}});  // 40h offers no report types
    Continue();
    term_.Send("4\r");
    Answer({{"Descripción :", "Articulo"},
            {"Cantidad :", "1"},
            {"Monto (XXXXXX.XXXX) :", "121.00"},
            {"Condicion IVA :", "7"},
            {"Tasa de IVA (XX.XX) :", "21.00"},
            {"Positiva :", "M"},
            {"Imp. internos porcentuales :", ""},
            {"Magnitud del Impuesto Interno :", ""},
            {"Identificador de Display :", ""},
            {"Otro: Base Imponible :", "T"},
            {"Unidad de referencia :", ""},
            {"Código de producto/servicio (MTX) :", ""},
            {"Código interno :", ""},
            {"Código de unidad de medida :", ""}});
    Continue();
    term_.Send("b\r");
    Answer({{"Descripción :", "Efectivo"},
            {"Monto :", "121.00"},
            {"Pago :", "T"},
            {"Identificador de Display :", ""},
            {"Descripción adicional :", ""},
            {"Código de forma de pago :", ""},
            {"Cuotas :", ""},
            {"Cupón/es vinculados :", ""}});
    Continue();
    term_.Send("c\r");
    Answer({{"Cantidad de copias :", ""}, {"Dirección de email :", ""}});
    Continue();

    // The working memory, every document type: record 1 (Tique), then the global totals.
    term_.Send("db\r");
    Expect("para ver todos los documentos.");
    Expect("953 ... Cambio de inscripción de ingresos brutos :");
    term_.Send("\r");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("Registro = 1");
    Expect("Tipo de comprobante = 83");
    Expect("Número inicial = 1");
    Expect("Total = 121.00");
    Expect("Total Gravado = 100.00");
    Expect("Total IVA = 21.00");
    Expect("Alicuota IVA = 21.00");
    Expect("Monto IVA = 21.00");
    term_.Send(" ");
    Expect("Comando :");

    term_.Send("dd\r");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("Registro = 4");
    Expect("Documentos fiscales emitidos = 1");
    Expect("Total documentos fiscales = 121.00");
    Expect("Total gravado = 100.00");
    Expect("Total IVA = 21.00");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(Rg3561Session, ConfigurationSetThenReadOneItemPerLine) {
    Start("6000v100");
    term_.Send("ba\r");
    Expect("13 ... Impresión de código QR :");
    term_.Send("10\r");
    Expect("'M' .... Documentos M :");
    term_.Send("M\r");
    Expect("Comando  : [");
    Continue();

    term_.Send("bb\r");
    Expect("13 ... Impresión de código QR :");
    term_.Send("10\r");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("Valor = TipoHabilitacion=M");
    Expect("TipoHabilitacion = M");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

TEST_F(Rg3561Session, The7300ReadsItsPowerSavingTimeout) {
    Start("7300v100");
    term_.Send("bb\r");
    Expect("14 ... Timeout modo ahorro energía :");
    term_.Send("14\r");
    Expect("Presione 'D' para ver el detalle de las respuestas.");
    term_.Send("d");
    Expect("TimeoutAhorroEnergia = ");
    term_.Send(" ");
    Expect("Comando :");
    EXPECT_EQ(Leave(), 0);
}

}  // namespace
