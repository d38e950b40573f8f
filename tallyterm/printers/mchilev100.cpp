// Model family MCHILEV100: command set, menu pages and status tables.
#include "mchilev100.h"

#include "mchaudv100.h"

namespace MCHILEV100 {

// clang-format off

// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x53, "Status Fiscal", nullptr, nullptr, MCHAUDV100::Resp_53},
    {"2",   0x46, "Abrir Documento Fiscal", MCHAUDV100::Form_46, nullptr, nullptr},
    {"3",   0x50, "Imprimir", MCHAUDV100::Form_50, nullptr, nullptr},
    {"4",   0x47, "Cerrar Documento Fiscal", nullptr, nullptr, MCHAUDV100::Resp_47},
    {"5",   0x4E, "Abrir Documento No Fiscal", nullptr, nullptr, nullptr},
    {"6",   0x4D, "Cerrar Documento No Fiscal", nullptr, nullptr, nullptr},
    {"7",   0x58, "Cierre Diario X", nullptr, nullptr, MCHAUDV100::Resp_58},
    {"8",   0x5A, "Cierre Diario Z", nullptr, nullptr, MCHAUDV100::Resp_5A},
    {"9",   0x49, "Inicializar la Eprom Fiscal", MCHAUDV100::Form_49, nullptr, nullptr},
    {"a",   0x42, "Baja de controlador fiscal", MCHAUDV100::Form_42, nullptr, nullptr},
    {"b",   0x43, "Cortar Papel", nullptr, nullptr, nullptr},
    {"c",   0x41, "Avanzar Papel", MCHAUDV100::Form_41, nullptr, nullptr},
    {"d",   0x44, "Abrir Cajón", nullptr, nullptr, nullptr},
    {"e",   0x54, "Fijar interlineado de slip", MCHAUDV100::Form_54, nullptr, nullptr},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales\n",
    "\n",
    "* Documentos Fiscales                   * Comandos Adicionales\n",
    " 1 - Status Fiscal                       b - Cortar Papel\n",
    " 2 - Abrir Documento Fiscal              c - Avanzar Papel\n",
    " 3 - Imprimir                            d - Abrir Cajón\n",
    " 4 - Cerrar Documento Fiscal             e - Fijar interlineado de slip\n",
    "\n",
    "* Documentos NO Fiscales                * Comandos Internos\n",
    " 5 - Abrir Documento No Fiscal           / - Cambio de Velocidad\n",
    " 6 - Cerrar Documento No Fiscal          $ - Repite último comando\n",
    "                                         # - Set de comandos del impresor\n",
    "* Documentos de Auditoria                R - Programar Secuencia\n",
    " 7 - Cierre Diario X                     S - Fin/Ejecución Secuencia\n",
    " 8 - Cierre Diario Z                     T - Enviar ACK\n",
    "                                         U - Protocolo Nuevo\n",
    "* Mantenimiento\n",
    " 9 - Inicializar la Eprom Fiscal\n",
    " a - Baja de controlador fiscal\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1};

// ---- Status tables ----
// clang-format on

}  // namespace MCHILEV100
