// The sixteen model families: command sets, forms, menu pages and status tables checked
// against the family table and the layout rules of the menus.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "m260v100.h"
#include "m394v100.h"
#include "m510v100.h"
#include "m60880pav100.h"
#include "m627uyv100.h"
#include "m627v100.h"
#include "m637v100.h"
#include "mchaudv100.h"
#include "mchilev100.h"
#include "md690v100.h"
#include "modelos.h"
#include "mr300vev100.h"
#include "mr6000mev100.h"
#include "mr6000v100.h"
#include "vk7mexv100.h"
#include "vk7mv100.h"
#include "vk7v100.h"

namespace {

struct Familia {
    const char* name;
    COMMANDSET* set;
    MENU menu;
    unsigned maxPages;
    int commands;  // as the family table gives it
    unsigned pages;
    int anyVersion;  // one model of the family
};

const Familia kFamilias[] = {
    {"VK7V100", VK7V100::CommandSet, VK7V100::Menu, VK7V100::MAX_PAGES, 49, 3, 1},
    {"M510V100", M510V100::CommandSet, M510V100::Menu, M510V100::MAX_PAGES, 66, 3, 4},
    {"MD690V100", MD690V100::CommandSet, MD690V100::Menu, MD690V100::MAX_PAGES, 67, 3, 10},
    {"M627V100", M627V100::CommandSet, M627V100::Menu, M627V100::MAX_PAGES, 61, 3, 41},
    {"M637V100", M637V100::CommandSet, M637V100::Menu, M637V100::MAX_PAGES, 78, 5, 45},
    {"M260V100", M260V100::CommandSet, M260V100::Menu, M260V100::MAX_PAGES, 58, 3, 21},
    {"M394V100", M394V100::CommandSet, M394V100::Menu, M394V100::MAX_PAGES, 47, 3, 25},
    {"MR6000V100", MR6000V100::CommandSet, MR6000V100::Menu, MR6000V100::MAX_PAGES, 72, 5, 64},
    {"MR6000MEV100", MR6000MEV100::CommandSet, MR6000MEV100::Menu, MR6000MEV100::MAX_PAGES, 44, 4,
     61},
    {"M627UYV100", M627UYV100::CommandSet, M627UYV100::Menu, M627UYV100::MAX_PAGES, 53, 3, 57},
    {"VK7MEXV100", VK7MEXV100::CommandSet, VK7MEXV100::Menu, VK7MEXV100::MAX_PAGES, 35, 2, 15},
    {"MCHAUDV100", MCHAUDV100::CommandSet, MCHAUDV100::Menu, MCHAUDV100::MAX_PAGES, 30, 2, 16},
    {"MCHILEV100", MCHILEV100::CommandSet, MCHILEV100::Menu, MCHILEV100::MAX_PAGES, 14, 1, 9},
    {"VK7MV100", VK7MV100::CommandSet, VK7MV100::Menu, VK7MV100::MAX_PAGES, 34, 3, 14},
    {"M60880PAV100", M60880PAV100::CommandSet, M60880PAV100::Menu, M60880PAV100::MAX_PAGES, 60, 4,
     47},
    {"MR300VEV100", MR300VEV100::CommandSet, MR300VEV100::Menu, MR300VEV100::MAX_PAGES, 49, 3, 38},
};

int Count(const COMMANDSET* set) {
    int n = 0;
    while (set[n].Opcion != nullptr) ++n;
    return n;
}

const COMMANDSET* Find(const COMMANDSET* set, const char* key) {
    for (; set->Opcion != nullptr; ++set) {
        if (std::strcmp(set->Opcion, key) == 0) return set;
    }
    return nullptr;
}

// Characters (not bytes) of a UTF-8 text.
size_t Chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The part of a line from character column `col` on (empty if shorter).
std::string FromColumn(const std::string& s, size_t col) {
    size_t chars = 0, i = 0;
    for (; i < s.size() && chars < col; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++chars;
        while (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return i < s.size() ? s.substr(i) : std::string();
}

// A menu line as shown: a format without arguments, so "%%" is "%"; without its line break.
std::string Shown(const char* line) {
    std::string s;
    for (const char* p = line; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') ++p;
        if (*p != '\n') s += *p;
    }
    return s;
}

// The key of a column entry " k - label", or "" for headings and blanks.
std::string KeyOf(const std::string& cell) {
    if (cell.size() < 5 || cell[0] != ' ') return "";
    const size_t dash = cell.find(" - ", 1);
    if (dash == std::string::npos || dash > 3) return "";
    return cell.substr(1, dash - 1);
}

const char* const kConsoleKeys[] = {"/", "$", "#", "R", "S", "T", "U"};

TEST(Families, CommandCountsKeysAndEndMarkers) {
    for (const Familia& f : kFamilias) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Count(f.set), f.commands);
        std::set<std::string> keys;
        for (const COMMANDSET* c = f.set; c->Opcion != nullptr; ++c) {
            const size_t len = std::strlen(c->Opcion);
            EXPECT_TRUE(len == 1 || len == 2) << c->Opcion;
            EXPECT_TRUE(keys.insert(c->Opcion).second) << "key repeated: " << c->Opcion;
            ASSERT_NE(c->Descripcion, nullptr) << c->Opcion;
            EXPECT_GT(std::strlen(c->Descripcion), 0u);
            // A fixed tail always begins with the separator.
            if (c->BufAux != nullptr) {
                EXPECT_EQ(c->BufAux[0], '\x1c') << c->Opcion;
            }
        }
    }
}

TEST(Families, FormsEndAndActionOnlyFieldsAskNothing) {
    for (const Familia& f : kFamilias) {
        for (const COMMANDSET* c = f.set; c->Opcion != nullptr; ++c) {
            if (c->Form == nullptr) continue;
            SCOPED_TRACE(std::string(f.name) + " " + c->Opcion);
            int fields = 0;
            for (const Formatos* p = c->Form; p->Msg != nullptr; ++p) {
                ++fields;
                ASSERT_LT(fields, 40) << "form without end";
                if (*p->Msg == '\0') {
                    EXPECT_NE(p->Action, nullptr);
                }
            }
            EXPECT_GT(fields, 0);
        }
    }
}

TEST(Families, MenusHaveTheFamilysPageCountAndHeaderLines) {
    const std::string header = "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n";
    const std::string sub = "Probador de Controladores Fiscales";
    for (const Familia& f : kFamilias) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.maxPages, f.pages);
        for (unsigned p = 0; p < f.maxPages; ++p) {
            const char** page = f.menu[p];
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page[0], header);
            std::string second = sub;
            if (f.pages == 1) {
                second += "\n";
            } else if (p == 0) {
                second += "  PGDWN - Sig\n";
            } else if (p + 1 == f.pages) {
                second += "  PGUP - Prev\n";
            } else {
                second += "  PGUP - Prev / PGDWN - Sig\n";
            }
            EXPECT_EQ(page[1], second) << "page " << p + 1;
            EXPECT_STREQ(page[2], "\n");
        }
        // Every row of the family takes its page count from it.
        for (const MODELO* m = Modelos; m->Version != VER_NONE; ++m) {
            if (m->Menu == f.menu) {
                EXPECT_EQ(m->NPages, f.maxPages) << m->strModel;
            }
        }
        EXPECT_EQ(GetNPages(f.anyVersion), static_cast<int>(f.pages));
    }
}

// Two columns of 40 characters, headings beginning with "* ", every key of the set and the
// console's own keys listed, nothing listed that does not exist, each key once.
TEST(Families, MenuPagesListEveryKeyInTwoColumns) {
    for (const Familia& f : kFamilias) {
        SCOPED_TRACE(f.name);
        std::multiset<std::string> shown;
        for (unsigned p = 0; p < f.maxPages; ++p) {
            const char** page = f.menu[p];
            int rows = 0;
            for (int i = 3; page[i] != nullptr; ++i, ++rows) {
                const std::string line = Shown(page[i]);
                EXPECT_LE(Chars(line), 79u) << line;
                const std::string right = FromColumn(line, 40);
                const std::string left = line.substr(0, line.size() - right.size());
                for (const std::string& cell : {left, right}) {
                    if (cell.find_first_not_of(' ') == std::string::npos) continue;
                    const std::string key = KeyOf(cell);
                    if (key.empty()) {
                        EXPECT_EQ(cell.rfind("* ", 0), 0u)
                            << "neither a heading nor a key: " << line;
                    } else {
                        shown.insert(key);
                    }
                }
            }
            EXPECT_LE(rows, 20) << "page " << p + 1 << " does not leave the prompt row free";
        }
        std::set<std::string> expected(std::begin(kConsoleKeys), std::end(kConsoleKeys));
        for (const COMMANDSET* c = f.set; c->Opcion != nullptr; ++c) expected.insert(c->Opcion);
        if (Count(f.set) == 0) {
            // Only the console's keys can be checked until the set is there.
            for (const char* k : kConsoleKeys) EXPECT_EQ(shown.count(k), 1u) << k;
            continue;
        }
        for (const std::string& k : expected) EXPECT_EQ(shown.count(k), 1u) << "key " << k;
        for (const std::string& k : shown) EXPECT_EQ(expected.count(k), 1u) << "stray " << k;
    }
}

// The set of M510V100 as its table gives it: key, opcode, description, prompted fields (-1 for
// no form), fixed tail and whether answer names exist.
TEST(Families, M510V100SetAsTabled) {
    const struct {
        const char* key;
        unsigned char op;
        const char* desc;
        int fields;
        const char* tail;
        bool resp;
    } rows[] = {
        {"1", 0x2A, "Status Fiscal", -1, nullptr, true},
        {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, true},
        {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, false},
        {"4", 0x42, "Impresión de Item", 8, nullptr, false},
        {"5", 0x55, "Operación sobre último Item", 5, nullptr, false},
        {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, false},
        {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, false},
        {"8", 0x60, "Percepciones", 3, nullptr, false},
        {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, false},
        {"a", 0x43, "Subtotal  ", 3, nullptr, true},
        {"b", 0x44, "Pago", 4, nullptr, true},
        {"c", 0x45, "Cierre de Documento Fiscal", -1, nullptr, true},
        {"d", 0x48, "Apertura de Documento NO Fiscal / SLIP", -1, nullptr, false},
        {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, false},
        {"f", 0x4A, "Cierre de Documento NO Fiscal", -1, nullptr, false},
        {"g", 0x39, "Cierre Diario Z", -1, "\x1cZ", true},
        {"h", 0x39, "Cierre Diario X", -1, "\x1cX", true},
        {"i", 0x3A, "Reporte Diario por Fecha", 2,
         "\x1c"
         "D",
         false},
        {"j", 0x3B, "Reporte Diario por Z", 2,
         "\x1c"
         "D",
         false},
        {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1cT", false},
        {"l", 0x3B, "Reporte Global por Z", 2, "\x1cT", false},
        {"m", 0x3C, "Leer Cierre Z", 2, nullptr, true},
        {"n", 0x37, "Capacidad de Cierres Z", -1, nullptr, true},
        {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 3, nullptr, true},
        {"\\", 0x85, "Impresión de texto en DNFH", -1, nullptr, false},
        {"p", 0x82, "Item Remito / Orden Salida", 3, nullptr, false},
        {"q", 0x83, "Item Resumen Cuenta / Cargo Habitación", 6, nullptr, false},
        {"r", 0x84, "Item Cotización", 2, nullptr, false},
        {"s", 0x81, "Cierre Documento NO Fiscal Homologado", -1, nullptr, true},
        {"t", 0x90, "Carga Logotipo Cliente", 2, nullptr, false},
        {"u", 0x91, "Reset Logotipo Cliente", -1, nullptr, false},
        {"v", 0x62, "Carga de datos del cliente", 5, nullptr, false},
        {"w", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, false},
        {"x", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, false},
        {"y", 0x93, "Carga Información Líneas de Remito", 2, nullptr, false},
        {"z", 0x5A, "Generar Código de Barras", 4, nullptr, false},
        {"A", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, false},
        {"B", 0x95, "Carga Configuración General Completa", 13, nullptr, false},
        {"C", 0x64, "Configuración Individual", 0, nullptr, false},
        {"D", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, true},
        {"E", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, true},
        {"F", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, true},
        {"G", 0x66, "Leer Configuración de Controlador Fiscal", -1, nullptr, true},
        {"H", 0x96, "Reporte Configuración General Completa", -1, nullptr, true},
        {"I", 0x58, "Cambio de Fecha y Hora", 0, nullptr, false},
        {"J", 0x59, "Leer Fecha y Hora", -1, nullptr, true},
        {"K", 0x63, "Cambio Responsabilidad IVA", 1, nullptr, false},
        {"L", 0x97, "Carga Líneas de Recibo", 1, nullptr, false},
        {"M", 0x67, "Leer Memoria de Trabajo", -1, nullptr, true},
        {"N", 0x70, "Comenzar Envío de Información de IVA", -1, nullptr, true},
        {"O", 0x71, "Envío de Siguiente Información de IVA", -1, nullptr, true},
        {"P", 0x98, "Cancelación General", -1, nullptr, false},
        {"Q", 0x99, "Copia de Documento", -1, nullptr, true},
        {"V", 0xA1, "Envia Encuesta (STATPRN)", -1, nullptr, false},
        {"X", 0x73, "Leer Datos de Inicialización", -1, nullptr, true},
        {"+", 0x7F, "Leer Versión del Controlador", -1, nullptr, false},
        {"@", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, false},
        {"(", 0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", -1, nullptr, false},
        {")", 0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", -1, nullptr, false},
        {"%", 0x6C, "Imprimir Voucher", -1, nullptr, false},
        {"{", 0x74, "Programar configuración de hoja del usuario", -1, nullptr, false},
        {"}", 0x75, "Leer configuración de hoja del usuario", -1, nullptr, false},
        {".", 0x2F, "Eyectar página", -1, nullptr, false},
        {",", 0x2B, "Consulta de estado interno del impresor", -1, nullptr, false},
        {"[", 0x78, "Cambio fecha de inicio de activididades", -1, nullptr, false},
        {"?", 0x7E, "CAI del último documento A", -1, nullptr, false},
    };
    const COMMANDSET* set = M510V100::CommandSet;
    ASSERT_EQ(Count(set), static_cast<int>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const COMMANDSET& c = set[i];
        SCOPED_TRACE(r.key);
        EXPECT_STREQ(c.Opcion, r.key);
        EXPECT_EQ(c.CodOper, r.op);
        EXPECT_STREQ(c.Descripcion, r.desc);
        EXPECT_EQ(c.Respuestas != nullptr, r.resp);
        if (r.tail == nullptr) {
            EXPECT_EQ(c.BufAux, nullptr);
        } else {
            EXPECT_STREQ(c.BufAux, r.tail);
        }
        if (r.fields < 0) {
            EXPECT_EQ(c.Form, nullptr);
            continue;
        }
        ASSERT_NE(c.Form, nullptr);
        int prompted = 0;
        for (const Formatos* p = c.Form; p->Msg != nullptr; ++p) prompted += *p->Msg != '\0';
        EXPECT_EQ(prompted, r.fields);
    }
}

TEST(Families, M510V100FormsQuotedExactly) {
    const COMMANDSET* status = Find(M510V100::CommandSet, "1");
    const char* const names[] = {"Número de último documento B/C",
                                 "Estado auxiliar del controlador fiscal",
                                 "Número de último documento A",
                                 "Estado de documento",
                                 "Número de última nota de crédito B/C",
                                 "Número de última nota de crédito A",
                                 "Número de último remito"};
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_STREQ(status->Respuestas[i], names[i]);
    EXPECT_EQ(status->Respuestas[std::size(names)], nullptr);

    const COMMANDSET* fantasia = Find(M510V100::CommandSet, "w");
    EXPECT_STREQ(fantasia->Form[0].Msg, "Línea ( 1~2 ) : ");
    EXPECT_EQ(fantasia->Form[0].Action, nullptr);
    EXPECT_STREQ(fantasia->Form[1].Msg, "Texto de Línea : ");
    EXPECT_NE(fantasia->Form[1].Action, nullptr);

    const COMMANDSET* fecha = Find(M510V100::CommandSet, "I");
    EXPECT_STREQ(fecha->Form[0].Msg, "");
    EXPECT_STREQ(fecha->Form[1].Msg, "");
    EXPECT_NE(fecha->Form[0].Action, fecha->Form[1].Action);
    EXPECT_EQ(fecha->Form[2].Msg, nullptr);

    const COMMANDSET* cliente = Find(M510V100::CommandSet, "v");
    EXPECT_STREQ(cliente->Form[4].Msg, "Domicilio Comercial (50 caracteres) : ");
    const COMMANDSET* item = Find(M510V100::CommandSet, "4");
    EXPECT_STREQ(item->Form[7].Msg, "Monto \n'T' ..... Total\nOtro: Base Imponible : ");
}

// Keys, opcodes and descriptions of the other families where they differ or say most.
TEST(Families, OtherSetsAsListed) {
    const struct {
        const COMMANDSET* set;
        const char* key;
        unsigned char op;
        const char* desc;
        const char* tail;
    } cases[] = {
        {VK7V100::CommandSet, "o", 0x68, "DNFH Farmacias", nullptr},
        {VK7V100::CommandSet, "J", 0xB2, "Mensaje a Display", nullptr},
        {VK7V100::CommandSet, "Y", 0x73, "Leer Datos de Inicialización", nullptr},
        {MD690V100::CommandSet, "&", 0x86, "Impresión de firma en DNFH", nullptr},
        {MD690V100::CommandSet, "=", 0x7B, "Apertura del cajón de dinero", nullptr},
        {M637V100::CommandSet, "ba", 0xB6, "Reportar Z borrable", nullptr},
        {M637V100::CommandSet, "aa", 0xB4, "Enviar documento por mail", nullptr},
        {M637V100::CommandSet, "a8", 0xB2, "Cargar configuración de servidor de mail", nullptr},
        {M260V100::CommandSet, "U", 0x98, "Cancelación General", nullptr},
        {M394V100::CommandSet, "2", 0x40, "Apertura de Documento Fiscal", "\x1cT\x1cT"},
        {M394V100::CommandSet, "e", 0x39, "Cierre Diario Z", "\x1cZ"},
        {MR6000MEV100::CommandSet, "L", 0xA2, "Setear parámetros de red", nullptr},
        {M627UYV100::CommandSet, ")", 0x9B, "Obtiene rango de validez de números de comprobantes",
         nullptr},
        {VK7MV100::CommandSet, "J", 0x00, "Mensaje a Display", nullptr},
        {VK7MEXV100::CommandSet, "B", 0x75, "Avance de página", nullptr},
        {MCHAUDV100::CommandSet, "4", 0x56, "VenderItem", nullptr},
        {MCHILEV100::CommandSet, "e", 0x54, "Fijar interlineado de slip", nullptr},
        {M60880PAV100::CommandSet, "4a", 0xB3, "Descuento a último item", nullptr},
        {M60880PAV100::CommandSet, "EE", 0xB2, "Enviar documento por mail", nullptr},
        {MR300VEV100::CommandSet, "8", 0x39, "Cierre diario 'Z'", "\x1cZ"},
        {MR300VEV100::CommandSet, "9", 0x39, "Cierre diario 'X'", nullptr},
        {MR300VEV100::CommandSet, "1", 0x38, "Status Fiscal", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const COMMANDSET* e = Find(c.set, c.key);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CodOper, c.op);
        EXPECT_STREQ(e->Descripcion, c.desc);
        if (c.tail) {
            EXPECT_STREQ(e->BufAux, c.tail);
        } else {
            EXPECT_EQ(e->BufAux, nullptr);
        }
    }
}

// The families that follow the M510V100 protocol take the descriptions of the opcodes they
// share with it from it.
TEST(Families, SharedOpcodesKeepTheM510V100Descriptions) {
    const COMMANDSET* sets[] = {
        VK7V100::CommandSet,      MD690V100::CommandSet,  M627V100::CommandSet,
        M637V100::CommandSet,     M260V100::CommandSet,   M394V100::CommandSet,
        MR6000MEV100::CommandSet, M627UYV100::CommandSet, VK7MV100::CommandSet};
    for (const COMMANDSET* set : sets) {
        for (const COMMANDSET* c = set; c->Opcion != nullptr; ++c) {
            for (const COMMANDSET* m = M510V100::CommandSet; m->Opcion != nullptr; ++m) {
                if (m->CodOper != c->CodOper || (m->BufAux == nullptr) != (c->BufAux == nullptr))
                    continue;
                if (m->BufAux && c->BufAux && std::strcmp(m->BufAux, c->BufAux) != 0) continue;
                EXPECT_STREQ(c->Descripcion, m->Descripcion) << c->Opcion;
                EXPECT_EQ(c->Form == nullptr, m->Form == nullptr) << c->Opcion;
                break;
            }
        }
    }
}

template <typename T, typename End>
int Entries(const T* table, End end) {
    int n = 0;
    while (!end(table[n])) {
        ++n;
        if (n > 200) return -1;  // no end marker
    }
    return n;
}
int Low(const ESTADOVALOR* t) {
    return Entries(t, [](const ESTADOVALOR& e) { return e.Valor == ESTADOVALOR_FIN; });
}
int High(const ESTADOMASCARA* t) {
    return Entries(t, [](const ESTADOMASCARA& e) { return e.Mascara == 0; });
}
int Docs(const TIPODOCUMENTO* t) {
    return Entries(t, [](const TIPODOCUMENTO& e) { return e.Valor == 0; });
}

TEST(StatusTables, EntryCountsAndEndMarkers) {
    EXPECT_EQ(Low(M510V100::StAuxLow), 24);
    EXPECT_EQ(Low(VK7V100::StAuxLow), 12);
    EXPECT_EQ(Low(MD690V100::StAuxLow), 24);
    EXPECT_EQ(Low(M627V100::StAuxLow), 24);
    EXPECT_EQ(M627UYV100::StAuxLow, M627V100::StAuxLow);
    EXPECT_EQ(Low(M637V100::StAuxLow), 26);
    EXPECT_EQ(Low(M260V100::StAuxLow), 19);
    EXPECT_EQ(M394V100::StAuxLow, M260V100::StAuxLow);
    EXPECT_EQ(Low(MR6000MEV100::StAuxLow), 8);
    EXPECT_EQ(VK7MV100::StAuxLow, MR6000MEV100::StAuxLow);
    EXPECT_EQ(Low(M60880PAV100::StAuxLow), 21);
    EXPECT_EQ(Low(MR300VEV100::StAuxLow), 18);
    EXPECT_EQ(Low(VK7MEXV100::StAux), 8);
    EXPECT_EQ(Low(MCHAUDV100::StAux), 7);
    EXPECT_EQ(MCHILEV100::StAux, MCHAUDV100::StAux);
    EXPECT_EQ(Low(MR300VEV100::StAux_IF), 11);

    EXPECT_EQ(High(M510V100::StAuxHigh), 3);
    EXPECT_EQ(High(M637V100::StAuxHigh), 5);
    EXPECT_EQ(High(MR6000MEV100::StAuxHigh), 1);
    EXPECT_EQ(High(M60880PAV100::StAuxHigh), 1);
    EXPECT_EQ(MR300VEV100::StAuxHigh, M60880PAV100::StAuxHigh);

    EXPECT_EQ(Docs(M510V100::StDoc), 37);
    EXPECT_EQ(Docs(MD690V100::StDoc), 50);
    EXPECT_EQ(M637V100::StDoc, MD690V100::StDoc);
    EXPECT_EQ(Docs(M627V100::StDoc), 37);
    EXPECT_EQ(Docs(M260V100::StDoc), 15);
    EXPECT_EQ(Docs(M394V100::StDoc), 36);
    EXPECT_EQ(Docs(M60880PAV100::StDoc), 4);
    EXPECT_EQ(Docs(MR6000V100::StDoc), 43);
}

TEST(StatusTables, EntriesInTheGivenOrder) {
    EXPECT_STREQ(M510V100::StAuxLow[23].Mensaje,
                 "Un comprobante no fiscal homologado 512 se encuentra abierto");
    EXPECT_EQ(M510V100::StAuxLow[23].Valor, 0x17);
    EXPECT_EQ(M510V100::StDoc[9].Valor, 0x20u);  // left column first, then the right one
    EXPECT_EQ(M510V100::StDoc[18].Valor, 0x48u);
    EXPECT_EQ(M260V100::StDoc[13].Valor, 0x62u);  // 62h stands before 61h
    EXPECT_EQ(M637V100::StAuxHigh[4].Mascara, 0x0800u);
    EXPECT_EQ(VK7MEXV100::StAux[0].Valor, 'R');
    EXPECT_EQ(MR300VEV100::StAux_IF[6].Valor, 8);
    EXPECT_EQ(MR6000V100::StDoc[31].Valor, 80u);
    EXPECT_EQ(MR6000V100::StDoc[32].Valor, 904u);
    EXPECT_STREQ(MR6000V100::StDoc[42].Mensaje, "Cambio de inscripción de ingresos brutos");
}

TEST(StatusTables, BitTablesOfTheFamilies) {
    const struct {
        const char* const* table;
        int bit;
        const char* text;
    } cases[] = {
        {M510V100::ErrFiscal, 0, "Memoria Fiscal dañada"},
        {M510V100::ErrFiscal, 2, nullptr},
        {M510V100::ErrFiscal, 14, "Comando extra sobre STATPRN"},
        {VK7V100::ErrFiscal, 14, "Recibo abierto en Slip"},
        {M260V100::ErrFiscal, 11, nullptr},
        {M260V100::ErrFiscal, 2, "Batería baja"},
        {MR6000V100::ErrFiscal, 15, "Error de ejecución"},
        {MR6000V100::ErrFiscal, 14, nullptr},
        {VK7MEXV100::ErrFiscal, 9, "Dispositivo en modo fiscal"},
        {MCHAUDV100::ErrFiscal, 12, nullptr},
        {M60880PAV100::ErrFiscal, 11, "Es necesario hacer un cierre Z"},
        {MR300VEV100::ErrFiscal, 7, "Memoria fiscal llena, bloqueada o dada de baja"},
        {M510V100::ErrPrinter, 11, "Papel presente en validación"},
        {M510V100::ErrPrinter, 14, nullptr},
        {M260V100::ErrPrinter, 14, "Cajón abierto"},
        {MR6000V100::ErrPrinter, 8, "Tapa abierta"},
        {MR6000V100::ErrPrinter, 9, nullptr},
        {VK7MEXV100::ErrPrinter, 0, "Impresor desconocido"},
        {MCHILEV100::ErrPrinter, 2, "Error de Impresora / Impresora Ocupada"},
        {M60880PAV100::ErrPrinter, 0, "Gaveta de dinero abierta"},
        {M60880PAV100::ErrPrinter, 4, nullptr},
        {MR300VEV100::ErrPrinter, 0, nullptr},
        {MR300VEV100::ErrPrinter, 14, "Impresora sin papel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        if (c.text == nullptr) {
            EXPECT_EQ(c.table[c.bit], nullptr);
        } else {
            EXPECT_STREQ(c.table[c.bit], c.text);
        }
    }
}

// Rows that borrow another family's tables (marks a, b and c of the model table).
TEST(StatusTables, RowsBorrowTheirTables) {
    const MODELO* a = GetModelo(VER_PRN690);
    EXPECT_EQ(a->CommandSet, MD690V100::CommandSet);
    EXPECT_EQ(a->StatLow, M510V100::StAuxLow);
    EXPECT_EQ(a->StatHigh, M510V100::StAuxHigh);
    EXPECT_EQ(a->StDoc, MD690V100::StDoc);
    EXPECT_EQ(a->FiscalStatus, M510V100::ErrFiscal);
    EXPECT_EQ(a->PrinterStatus, M510V100::ErrPrinter);
    const MODELO* b = GetModelo(VER_PRN720_V203);
    EXPECT_EQ(b->StatLow, MD690V100::StAuxLow);
    EXPECT_EQ(b->StDoc, MD690V100::StDoc);
    EXPECT_EQ(b->FiscalStatus, M510V100::ErrFiscal);
    const MODELO* c = GetModelo(VER_PRN394);
    EXPECT_EQ(c->StatLow, M394V100::StAuxLow);
    EXPECT_EQ(c->StDoc, M260V100::StDoc);
    EXPECT_EQ(c->FiscalStatus, M260V100::ErrFiscal);
    EXPECT_EQ(c->PrinterStatus, M260V100::ErrPrinter);
    for (int v : {64, 66, 67, 68}) {
        const MODELO* m = GetModelo(v);
        EXPECT_EQ(m->StatLow, nullptr);
        EXPECT_EQ(m->StatHigh, nullptr);
        EXPECT_EQ(m->StDoc, nullptr);
        EXPECT_EQ(m->FiscalStatus, MR6000V100::ErrFiscal);
    }
    for (int v : {1, 2, 14, 33, 46, 62, 61, 63}) EXPECT_EQ(GetTblStatusDoc(v), nullptr) << v;
    for (int v : {9, 13, 15, 16}) {
        EXPECT_NE(GetTblStatusLow(v), nullptr) << v;
        EXPECT_EQ(GetTblStatusHigh(v), nullptr) << v;
        EXPECT_EQ(GetTblStatusDoc(v), nullptr) << v;
    }
}

}  // namespace
