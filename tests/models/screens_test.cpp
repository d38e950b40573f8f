// Screens drawn from the registry: the model list, the menu page, the command-set listing.
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "modelos.h"

namespace {

class Screens : public CapturedConsole {};

TEST_F(Screens, ModelListGolden) {
    ImprimirModelos("                   ");
    const std::string expected =
        "\n\n"
        "                   Impresores de Argentina:\n"
        "                   837, 170, 486, vk7, 838\n"
        "                   171, ij60, 510, 511, 512v201\n"
        "                   512, 513, 540v303, 540v203, 540v202\n"
        "                   540v201, 540, mq3fv201, mq3f, mq4f\n"
        "                   7400, 5006, 690v201, 690, 690cae\n"
        "                   720, 720v101, 720v102, 720v203, 260\n"
        "                   260v201, 260v302, 260v403, 260v504, vk8\n"
        "                   vk8v201, vk8v302, 394, 394v201, 627v100\n"
        "                   627v201, mq46f, mq46v101, mq46v202, 3480v100\n"
        "                   560v100, 637v100, 6000v100, 880v100, 4000v100\n"
        "                   7300v100\n"
        "\n"
        "                   Impresores de Uruguay:\n"
        "                   627uyv100\n"
        "\n"
        "                   Impresores de México:\n"
        "                   mex\n"
        "\n"
        "                   Impresores de Chile:\n"
        "                   chileaud, chile, 690c\n"
        "\n"
        "                   Impresores de Ciudad Autónoma Buenos Aires:\n"
        "                   vk8mv100, 60880mv100, vk7m, 6000mv100, 6000mev100\n"
        "                   970mev100\n"
        "\n"
        "                   Impresores de Panamá:\n"
        "                   60880pav100, mq46pav100, 3480pav100, 953pav100, 540pav100\n"
        "                   37000pav100, 4700pav100\n"
        "\n"
        "                   Impresores de Venezuela:\n"
        "                   mr300ve, 540vev100, mq46vev100\n"
        "\n";
    EXPECT_EQ(Output(), expected);
}

TEST_F(Screens, FirstMenuPageOfM510V100Golden) {
    PrintMenu(VER_PRN510, 1, 3, "  9600 Baudios");
    const std::string expected =
        "TALY V6.07 -   9600 Baudios     Página 1/3  Imp: KDX/M-510F\n"
        "Probador de Controladores Fiscales  PGDWN - Sig\n"
        "\n"
        "* Documentos Fiscales                   * Documentos de Auditoria\n"
        " 1 - Status Fiscal                       g - Cierre Diario 'Z'\n"
        " 2 - Abrir Documento Fiscal              h - Cierre Diario 'X'\n"
        " 3 - Texto Fiscal                        i - Reporte Diario por Rango de Fechas\n"
        " 4 - Venta de Item                       j - Reporte Diario por Rango de Z\n"
        " 5 - Descuento/Recargo Ultimo Item       k - Reporte Global por Rango de Fechas\n"
        " 6 - Bonif/Recargo/Envases               l - Reporte Global por Rango de Z\n"
        " 7 - Descuento/Recargo General           m - Reporte Cierre Z individual\n"
        " 8 - Percepciones                        n - Reporte Estado Cierres Diarios Z\n"
        " 9 - Carga IVA No Inscripto\n"
        " a - Subtotal\n"
        " b - Pago                               * Documentos NO Fiscales Homologados\n"
        " c - Cierre Documento Fiscal             o - Apertura DNFH\n"
        "                                         p - Item Remito / Orden Salida\n"
        "* Documentos NO Fiscales                 q - Item Resumen Cuenta / Cargo Hab.\n"
        " d - Abrir DNF / SLIP                    r - Item Cotización\n"
        " e - Impresión Texto NO Fiscal           s - Cierre DNFH\n"
        " f - Cierre DNF\n"
        "\n"
        "\n"
        "Comando:";
    EXPECT_EQ(Screen(), expected);
}

TEST_F(Screens, MenuPageShowsPercentKeysAndTheLastPageHeader) {
    PrintMenu(VER_PRN510, 3, 3, "host");
    const std::string screen = Screen();
    EXPECT_NE(screen.find("Página 3/3  Imp: KDX/M-510F"), std::string::npos);
    EXPECT_NE(screen.find("PGUP - Prev\n"), std::string::npos);
    EXPECT_NE(screen.find(" % - Imprimir Voucher"), std::string::npos);
    EXPECT_EQ(screen.find("%%"), std::string::npos);
}

TEST_F(Screens, PagesOutsideTheMenuShowItsNearestPage) {
    PrintMenu(VER_PRNMEX, 9, 2, "x");
    EXPECT_NE(Screen().find("PGUP - Prev\n"), std::string::npos);
    Output();
    PrintMenu(VER_PRNMEX, 0, 2, "x");
    EXPECT_NE(Screen().find("PGDWN - Sig\n"), std::string::npos);
}

TEST_F(Screens, MenuOfAnUnknownModel) {
    PrintMenu(0, 1, 0, "x");
    EXPECT_EQ(Screen(), "No está programado el menú !");
}

// 16 commands a screen; the entry of opcode 0 is neither shown nor counted.
TEST_F(Screens, CommandSetListingPagesAtSixteen) {
    Type("xxx");  // one key per page wait
    PrintCommandSet(VER_PRNVK7M);
    const std::string out = Output();
    EXPECT_EQ(out.rfind("Set de Comandos del impresor : ZENTARIO VK7M\n\n2Ah ('*') :   Status "
                        "Fiscal\n",
                        0),
              0u);
    EXPECT_EQ(out.find("Mensaje a Display"), std::string::npos);
    // 33 commands shown: pages of 16, 16 and 1, each followed by the wait prompt.
    size_t waits = 0;
    for (size_t p = out.find("Presione una tecla"); p != std::string::npos;
         p = out.find("Presione una tecla", p + 1)) {
        ++waits;
    }
    EXPECT_EQ(waits, 3u);
    const size_t second = out.find("\x1b[H\x1b[2J");
    ASSERT_NE(second, std::string::npos);
    const std::string page1 = out.substr(0, second);
    size_t lines = 0;
    for (size_t p = page1.find("h ('"); p != std::string::npos; p = page1.find("h ('", p + 1))
        ++lines;
    EXPECT_EQ(lines, 16u);
}

TEST_F(Screens, CommandSetListingNamesTheDeviceOfMexico) {
    Type("xxxx");
    PrintCommandSet(VER_PRNMEX);
    const std::string out = Output();
    EXPECT_EQ(out.rfind("Set de Comandos del dispositivo : DF PRENTIX MEXICO\n\n", 0), 0u);
    // Later screens use the printer wording for every model.
    EXPECT_NE(out.find("Set de Comandos del impresor : DF PRENTIX MEXICO\n\n"), std::string::npos);
}

TEST_F(Screens, CommandSetListingOfAnUnknownModelDrawsNothing) {
    PrintCommandSet(99);
    EXPECT_EQ(Output(), "");
}

}  // namespace
