// Status decoding: the two status words, the auxiliary status and the document in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"
#include "modelos.h"
#include "mr6000ar.h"
#include "status.h"

namespace {

class Status : public CapturedConsole {
  protected:
    static std::string Meaning(int version, unsigned char op, std::vector<const char*> fields) {
        Output();
        MostrarSignificadoEstado(version, op, fields.data(), static_cast<int>(fields.size()));
        return Output();
    }
};

TEST_F(Status, FiscalWord) {
    const struct {
        int version, word;
        const char* expected;
    } cases[] = {
        {4, 0x0000, "Fiscal Status: [0000]\n"},
        {4, 0x1009,
         "Fiscal Status: [1009]\nMemoria Fiscal dañada\nComando no reconocido\nDocumento fiscal "
         "abierto\n"},
        {4, 0x0404, "Fiscal Status: [0404]\n"},  // bits without text
        {64, 0x8001, "Fiscal Status: [8001]\nError memoria fiscal\nError de ejecución\n"},
        {0, 0xffff, "Fiscal Status: [ffff]\n"},
        {99, 0x0001, "Fiscal Status: [0001]\n"},
    };
    for (const auto& c : cases) {
        CheckFiscalStatus(c.version, c.word);
        EXPECT_EQ(Output(), c.expected) << c.version << " " << c.word;
    }
}

TEST_F(Status, PrinterWordAndDrawer) {
    const struct {
        int version, word;
        const char* expected;
    } cases[] = {
        {4, 0x0000, "\nPrinter Status: [0000]\n"},
        {4, 0x8000, "\nPrinter Status: [8000]\n"},  // bit 15 never reported
        {4, 0x4031,
         "\nPrinter Status: [4031]\nImpresor Ocupado\nFalta Papel Journal\nFalta Papel "
         "Receipt\n"},
        // A drawer model prints the drawer line for every non-zero word, after the other bits.
        {10, 0x0001, "\nPrinter Status: [0001]\nImpresor Ocupado\nCajón de dinero cerrado\n"},
        {10, 0x4001, "\nPrinter Status: [4001]\nImpresor Ocupado\nCajón de dinero abierto\n"},
        {64, 0x4001, "\nPrinter Status: [4001]\nImpresor Ocupado\nCajón de dinero cerrado\n"},
        {64, 0x0001, "\nPrinter Status: [0001]\nImpresor Ocupado\nCajón de dinero abierto\n"},
        {10, 0x8000, "\nPrinter Status: [8000]\nCajón de dinero cerrado\n"},
        // Without a drawer, bit 14 has its text where the table gives one.
        {15, 0x4000, "\nPrinter Status: [4000]\nCajón abierto\n"},
        {0, 0x4001, "\nPrinter Status: [4001]\n"},
    };
    for (const auto& c : cases) {
        CheckPrinterStatus(c.version, c.word);
        EXPECT_EQ(Output(), c.expected) << c.version << " " << c.word;
    }
}

const char kSinMensaje[] = "<No hay mensaje disponible para éste estado>\n";

TEST_F(Status, TwoByteAuxiliaryStatusOfAnArgentineModel) {
    const std::string out = Meaning(4, 0x2A, {"0000", "0000", "1", "C003", "2", "0000"});
    EXPECT_EQ(out,
              "\n\nSignificado del estado auxiliar: \n\n"
              "Byte Inferior [03]: \n"
              "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada.\n"
              "\nByte Superior [C0] : \n"
              "Operando en modo entrenamiento.\n"
              "Código de barras almacenado en memoria de trabajo.\n"
              "\nEstado del documento: \n"
              "Actualmente no hay un documento abierto\n");
}

TEST_F(Status, UnknownStatesSayThereIsNoMessage) {
    const std::string out = Meaning(4, 0x2A, {"0000", "0000", "1", "007F", "2", "0000"});
    EXPECT_NE(out.find("Byte Inferior [7F]: \n" + std::string(kSinMensaje)), std::string::npos);
    EXPECT_NE(out.find("Byte Superior [00] : \n" + std::string(kSinMensaje)), std::string::npos);
    // A low byte from 80h up never matches, not even the end marker.
    EXPECT_NE(Meaning(4, 0x2A, {"0", "0", "1", "00FF", "2", "0"})
                  .find("Byte Inferior [FF]: \n" + std::string(kSinMensaje)),
              std::string::npos);
}

TEST_F(Status, DocumentField) {
    const struct {
        int version;
        const char* doc;
        const char* expected;
    } cases[] = {
        {4, "0000", "\nEstado del documento: \nActualmente no hay un documento abierto\n"},
        {4, "0001",
         "\nEstado del documento: \n<El documento anterior fue cancelado>\nActualmente no hay "
         "un documento abierto\n"},
        {4, "4100", "\nEstado del documento: \nDocumento Actual: Nota de crédito B\n"},
        {10, "4100",
         "\nEstado del documento: \nDocumento Actual: Nota de crédito B / Ticket nota de "
         "crédito B\n"},
        {4, "7700", "\nEstado del documento: \n"},  // no such type
    };
    for (const auto& c : cases) {
        const std::string out = Meaning(c.version, 0x2A, {"0", "0", "1", "0002", "2", c.doc});
        const size_t at = out.find("\nEstado del documento");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(out.substr(at), c.expected) << c.doc;
    }
}

TEST_F(Status, ModelsWithoutDocumentTableShowNoDocument) {
    const std::string out = Meaning(1, 0x2A, {"0", "0", "1", "0002", "2", "4100"});
    EXPECT_NE(out.find("No hay ningún comprobante abierto.\n"), std::string::npos);
    EXPECT_EQ(out.find("Estado del documento"), std::string::npos);
}

TEST_F(Status, PanamaAndVenezuelaReadFieldsTwoAndThreeAndSayAnnulled) {
    EXPECT_EQ(Meaning(47, 0x2A, {"0", "0", "4002", "0001"}),
              "\n\nSignificado del estado auxiliar: \n\n"
              "Byte Inferior [02]: \nEn jornada fiscal.\n"
              "\nByte Superior [40] : \nCódigo de barras almacenado en memoria de trabajo.\n"
              "\nEstado del documento: \n<El documento anterior fue anulado>\n"
              "Actualmente no hay un documento abierto\n");
    // Panamá answers its 38h the same way.
    EXPECT_NE(Meaning(47, 0x38, {"0", "0", "0002", "0100"}).find("Documento Actual: Factura\n"),
              std::string::npos);
    EXPECT_NE(Meaning(38, 0x2A, {"0", "0", "0007", "0000"})
                  .find("El controlador ha sido dado de baja o está presto a ser dado de baja.\n"),
              std::string::npos);
}

TEST_F(Status, VenezuelanStatusCommandReadsADecimalState) {
    EXPECT_EQ(Meaning(38, 0x38, {"0", "0", "12", "10"}),
              "\n\nSignificado del estado auxiliar [10]: \nError crítico. Error en BCC RAM.\n");
    EXPECT_EQ(Meaning(55, 0x38, {"0", "0", "12", "7"}),
              "\n\nSignificado del estado auxiliar [7]: \n");
}

TEST_F(Status, OneCharacterStatus) {
    const struct {
        int version;
        std::vector<const char*> fields;
        const char* expected;
    } cases[] = {
        {15, {"0", "0", "F", "x"}, "En emisión de comprobante fiscal.\n"},
        {16, {"0", "0", "1", "I"}, "Inicio de jornada fiscal.\n"},
        {9, {"0", "0", "1", "Bx"}, "Impresor dado de baja.\n"},
        {13, {"0", "0", "1", "Q"}, ""},
        {9, {"0", "0", "1"}, "<No hay mensaje disponible para éste estado>\n"},  // field missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Meaning(c.version, 0x2A, c.fields),
                  std::string("\n\nSignificado del estado auxiliar: \n\n") + c.expected)
            << c.version;
    }
}

TEST_F(Status, OnlyStatusRequestsAreExplained) {
    EXPECT_EQ(Meaning(4, 0x38, {"0", "0", "1", "C003", "2", "0"}), "");  // 38h is not Argentine
    EXPECT_EQ(Meaning(4, 0x45, {"0", "0", "1", "C003", "2", "0"}), "");
    EXPECT_EQ(Meaning(0, 0x2A, {"0", "0", "1", "C003", "2", "0"}), "");
    EXPECT_EQ(Meaning(99, 0x2A, {"0", "0", "1", "C003", "2", "0"}), "");
}

// A status answer cut short never reads past its fields, and explains nothing it did not carry.
TEST_F(Status, ShortAnswersExplainOnlyTheFieldsTheyCarry) {
    const std::string out = Meaning(4, 0x2A, {"0", "0"});
    EXPECT_EQ(out,
              "\n\nSignificado del estado auxiliar: \n\n"
              "<No hay mensaje disponible para éste estado>\n"
              "\nEstado del documento: \n"
              "<No hay mensaje disponible para éste estado>\n");
    EXPECT_NE(Meaning(4, 0x2A, {"0", "0", "1", "3"}).find("Byte Superior [30] : "),
              std::string::npos);
}

TEST(RG3561Words, FlagsNumberedFromOne) {
    using TVL::Argentina::RG3561::Estado::Fiscal;
    using TVL::Argentina::RG3561::Tarvo_Funcs::EstadoAuxiliar;
    EXPECT_EQ(EstadoAuxiliar::Bit(EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_LLENA), 0x0001);
    EXPECT_EQ(EstadoAuxiliar::Bit(EstadoAuxiliar::BIT_CAJERO_ACTIVO), 0x0040);
    const EstadoAuxiliar aux(0x0050);
    EXPECT_TRUE(aux.ModoEntrenamiento());
    EXPECT_TRUE(aux.CajeroActivo());
    EXPECT_FALSE(aux.MemoriaAuditoriaLlena());
    EXPECT_EQ(aux.ToInteger(), 0x0050);
    EXPECT_EQ(Fiscal::Bit(Fiscal::BIT_ERROR_EJECUCION), 0x8000);
    const Fiscal fiscal(0x3001);
    EXPECT_TRUE(fiscal.ErrorMemoriaFiscal());
    EXPECT_TRUE(fiscal.DocumentoFiscalAbierto());
    EXPECT_TRUE(fiscal.DocumentoAbierto());
    EXPECT_FALSE(fiscal.ErrorEjecucion());
}

const char kSinMensajeRG[] = "<No hay mensaje disponible para este estado>\n";

TEST_F(Status, RG3561Analysis) {
    EXPECT_EQ(Meaning(64, 0x2A, {"0", "0", "0011", "3", "81"}),
              "\n\nSignificado del estado auxiliar [0011]: \n"
              "Memoria de auditoría llena\nOperando en modo entrenamiento\n"
              "\nEstado interno [3]: \nEn Jornada Fiscal\n"
              "\nComprobante en curso: \nDocumento Actual: Tique Factura A\n");
    EXPECT_EQ(Meaning(68, 0x2A, {"0", "0", "0040", "18", "0"}),
              std::string("\n\nSignificado del estado auxiliar [0040]: \n") + kSinMensajeRG +
                  "\nEstado interno [18]: \n" + kSinMensajeRG +
                  "\nComprobante en curso: \nActualmente no hay un documento abierto\n");
    const std::string negativo = Meaning(66, 0x2A, {"0", "0", "0000", "-1", "5"});
    EXPECT_NE(negativo.find("\nEstado interno [4294967295]: \n" + std::string(kSinMensajeRG)),
              std::string::npos);
    // Document 5 has no entry: only the header.
    EXPECT_EQ(negativo.substr(negativo.find("\nComprobante")), "\nComprobante en curso: \n");
    EXPECT_NE(Meaning(67, 0x2A, {"0", "0", "0020", "17", "953"})
                  .find("El último comprobante fue cancelado\n"),
              std::string::npos);
}

}  // namespace
