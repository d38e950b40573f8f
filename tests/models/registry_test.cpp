// The model registry: table shape, lookups by name and by identifier, predicates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modelos.h"

namespace {

TEST(Registry, HoldsSeventyTwoRowsAndAnEndRow) {
    int rows = 0;
    while (Modelos[rows].Version != VER_NONE) ++rows;
    EXPECT_EQ(rows, 72);
    EXPECT_EQ(rows, NUM_MODELOS);
    const MODELO& end = Modelos[rows];
    EXPECT_EQ(end.Region, nullptr);
    EXPECT_STREQ(end.strModel, "");
    EXPECT_STREQ(end.PrnName, "");
}

TEST(Registry, EveryIdentifierFromOneToSixtyEightHasARow) {
    for (int v = 1; v <= 68; ++v) {
        ASSERT_NE(GetModelo(v), nullptr) << v;
        EXPECT_EQ(GetModelo(v)->Version, v);
    }
}

TEST(Registry, RowsOfOneIdentifierAgreeInEverythingButTheShortName) {
    for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m) {
        const MODELO* first = GetModelo(m->Version);
        SCOPED_TRACE(m->strModel);
        EXPECT_EQ(m->Region, first->Region);
        EXPECT_STREQ(m->PrnName, first->PrnName);
        EXPECT_EQ(m->CommandSet, first->CommandSet);
        EXPECT_EQ(m->Menu, first->Menu);
        EXPECT_EQ(m->NPages, first->NPages);
        EXPECT_EQ(m->StatLow, first->StatLow);
        EXPECT_EQ(m->StatHigh, first->StatHigh);
        EXPECT_EQ(m->StDoc, first->StDoc);
        EXPECT_EQ(m->FiscalStatus, first->FiscalStatus);
        EXPECT_EQ(m->PrinterStatus, first->PrinterStatus);
        EXPECT_EQ(m->ManejaStatPrn, first->ManejaStatPrn);
        EXPECT_EQ(m->ManejaCajon, first->ManejaCajon);
    }
}

// Every reported name comes before each shorter reported name that it contains, so that
// MatchVersion finds the longest one.
TEST(Registry, LongerReportedNamesComeFirst) {
    for (const MODELO* a = Modelos; a->Version != VER_NONE; ++a) {
        for (const MODELO* b = a + 1; b->Version != VER_NONE; ++b) {
            if (a->Version == b->Version) continue;
            EXPECT_EQ(std::strstr(b->PrnName, a->PrnName), nullptr)
                << b->PrnName << " contains the earlier " << a->PrnName;
        }
    }
}

TEST(Registry, ShortNamesMatchWholeIgnoringCase) {
    const struct {
        const char* name;
        int version;
    } cases[] = {
        {"mq46f", VER_MQ46},
        {"MQ46F", VER_MQ46},
        {"mq46", -1},
        {"mq46ff", -1},
        {"837", 1},
        {"170", 1},
        {"486", 1},
        {"VK7", 2},
        {"512v201", VER_PRN512_V201},
        {"690C", VER_PRN690C},
        {"6000v100", 64},
        {"mr300ve", 38},
        {"", -1},
        {"7300V100", 68},
        {"chileaud", 16},
    };
    for (const auto& c : cases) EXPECT_EQ(GetVersionCF(c.name), c.version) << c.name;
    EXPECT_EQ(GetVersionCF(nullptr), -1);
}

TEST(Registry, ReportedNamesMatchAnywhereInTheVersionAnswerFirstRowWinning) {
    const struct {
        const char* answer;
        int version;
    } cases[] = {
        {"KDX/M-512F V: 02.01", VER_PRN512_V201},
        // Printers answer in code page 850; an answer already converted to UTF-8 matches too.
        {"KDX/M-260F - Versi\xA2n 1.00", VER_PRN260},
        {"KDX/M-260F - Versi\xC3\xB3n 1.00", VER_PRN260},
        {"5006 - Versi\xA2n 1.00 - 02/08/2000", VER_PRN5006},
        {"KDX/M-512F", VER_PRN512},
        {"KDX/M-690C", VER_PRN690C},
        {"KDX/M-690CA", VER_CHILEAUD},
        {"KDX/M-690F V: 02.01", VER_PRN690_V201},
        {"KDX/M-690F", VER_PRN690},
        {"KDX/MQ-3F V: 02.01", VER_PRNMQ3_V201},
        {"KDX/MQ-3F", VER_PRNMQ3},
        {"xx KDX/MR-6000F V: 01.00 yy", VER_MR6000AR_V100},
        {"838/171/VK7", 2},
        {"kdx/m-510f", -1},  // case matters here
        {"KDX/M-999F", -1},
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchVersion(c.answer), c.version) << c.answer;
    EXPECT_EQ(MatchVersion(nullptr), -1);
}

TEST(Registry, LookupsByOneTakeTheFirstOfItsRows) {
    EXPECT_STREQ(Modelos[0].strModel, "837");
    EXPECT_EQ(GetModelo(1), &Modelos[0]);
    EXPECT_STREQ(GetPrnName(1), "837/170/486");
}

TEST(Registry, UnknownIdentifiersGiveTheNoneResults) {
    for (int v : {0, -1, -68, 69, 99, 1000}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(GetModelo(v), nullptr);
        EXPECT_EQ(GetPrnName(v), nullptr);
        EXPECT_EQ(GetMenuCF(v), nullptr);
        EXPECT_EQ(GetCommandSet(v), nullptr);
        EXPECT_EQ(GetNPages(v), 0);
        EXPECT_EQ(GetTblStatusLow(v), nullptr);
        EXPECT_EQ(GetTblStatusHigh(v), nullptr);
        EXPECT_EQ(GetTblStatusDoc(v), nullptr);
        EXPECT_FALSE(ImpresorManejaStatprn(v));
        EXPECT_EQ(ObtenerMensajeStatprn(v), nullptr);
        EXPECT_FALSE(ImpresorManejaCambioDeVelocidad(v));
        EXPECT_FALSE(ImpresorManejaCajon(v));
        EXPECT_FALSE(EsImpresorArgentina(v));
        EXPECT_FALSE(EsImpresorPanama(v));
        EXPECT_FALSE(EsImpresorVenezuela(v));
        EXPECT_FALSE(EsImpresorUruguay(v));
        EXPECT_FALSE(ImpresorTieneSlip(v));
    }
}

TEST(Registry, RegionsAreDecidedByIdentity) {
    const struct {
        int version;
        bool argentina, panama, venezuela, uruguay;
    } cases[] = {
        {4, true, false, false, false},   {64, true, false, false, false},
        {14, false, false, false, false},  // Ciudad Autónoma Buenos Aires is a region of its own
        {61, false, false, false, false}, {57, false, false, false, true},
        {47, false, true, false, false},  {65, false, true, false, false},
        {38, false, false, true, false},  {56, false, false, true, false},
        {15, false, false, false, false}, {9, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(EsImpresorArgentina(c.version), c.argentina);
        EXPECT_EQ(EsImpresorPanama(c.version), c.panama);
        EXPECT_EQ(EsImpresorVenezuela(c.version), c.venezuela);
        EXPECT_EQ(EsImpresorUruguay(c.version), c.uruguay);
    }
    // A text equal to a region's but stored elsewhere is not that region.
    static const char otra[] = "Argentina";
    EXPECT_NE(static_cast<const char*>(otra), static_cast<const char*>(IMP_ARGENTINA));
    EXPECT_EQ(GetModelo(4)->Region, static_cast<const char*>(IMP_ARGENTINA));
}

TEST(Registry, SlipStationsOfArgentinaAndPanama) {
    const int conSlip[] = {3,  4,  5,  6,  7,  8,  10, 11, 12, 17, 18, 19, 20, 22, 23, 24, 26, 27,
                           28, 30, 31, 34, 35, 36, 37, 41, 42, 43, 44, 45, 48, 49, 59, 60, 53, 65};
    for (int v = 1; v <= 68; ++v) {
        bool expected = false;
        for (int s : conSlip) expected = expected || s == v;
        EXPECT_EQ(ImpresorTieneSlip(v), expected) << v;
    }
}

TEST(Registry, CapabilityColumns) {
    const struct {
        int version;
        bool statprn;
        const char* mensaje;
        bool baud, cajon;
        LOGICA_CAJON logica;
        bool serie, baja;
    } cases[] = {
        {1, false, nullptr, false, false, LOGICA_POSITIVA, false, true},
        {4, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, false, true},
        {5, true, STATPRN_MensajeError, true, false, LOGICA_POSITIVA, true, true},
        {10, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true, true},
        {21, false, nullptr, false, true, LOGICA_NEGATIVA, true, true},
        {64, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, true, false},
        {68, true, STATPRN_MensajeEspera, true, true, LOGICA_POSITIVA, true, false},
        {61, false, nullptr, true, true, LOGICA_NEGATIVA, true, true},
        {47, false, nullptr, true, false, LOGICA_POSITIVA, false, false},
        {38, false, nullptr, false, false, LOGICA_POSITIVA, false, true},
        {15, false, nullptr, false, false, LOGICA_POSITIVA, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const MODELO* m = GetModelo(c.version);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(ImpresorManejaStatprn(c.version), c.statprn);
        EXPECT_EQ(ObtenerMensajeStatprn(c.version), c.mensaje);
        EXPECT_EQ(ImpresorManejaCambioDeVelocidad(c.version), c.baud);
        EXPECT_EQ(ImpresorManejaCajon(c.version), c.cajon);
        EXPECT_EQ(m->CondicionCajon, c.logica);
        EXPECT_EQ(m->BajaPideNroSerie, c.serie);
        EXPECT_EQ(m->ManejaBajaFiscal, c.baja);
    }
}

}  // namespace
