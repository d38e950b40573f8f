// Model family MCHAUDV100: command set, menu pages and status tables.
#include "mchaudv100.h"

#include "actions.h"

namespace MCHAUDV100 {

// clang-format off

const Formatos Form_46[] = {
    {"Tipo de documento :\n'B' ..... Boleta\n'F' ..... Factura : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_50[] = {
    {"Texto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_56[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad : ", nullptr, nullptr},
    {"Precio unitario : ", nullptr, nullptr},
    {"Calificador :\n'M' ..... Suma\n'm' ..... Resta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4F[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_41[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_54[] = {
    {"Interlineado (0 a 255) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_57[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_59[] = {
    {"Número de Z Inicial : ", nullptr, nullptr},
    {"Número de Z Final   : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_51[] = {
    {"Número de Z : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_45[] = {
    {"Número de Z hasta la que se borra : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_49[] = {
    {"RUT del contribuyente : ", nullptr, nullptr},
    {"Número de serie : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_42[] = {
    {"Número de serie : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_78[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_79[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_62[] = {
    {"", nullptr, ActionSetSlipCfg},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_53[] = {
    "Número de último documento fiscal",
    "Estado fiscal",
    "Número de último cierre Z",
    nullptr,
};

const char* const Resp_55[] = {
    "Subtotal",
    nullptr,
};

const char* const Resp_4F[] = {
    "Vuelto o monto por saldar",
    nullptr,
};

const char* const Resp_47[] = {
    "Número del documento fiscal recién emitido",
    nullptr,
};

const char* const Resp_58[] = {
    "Número de reporte",
    nullptr,
};

const char* const Resp_5A[] = {
    "Número de reporte",
    nullptr,
};

const char* const Resp_51[] = {
    "Registro",
    nullptr,
};

const char* const Resp_52[] = {
    "Registro",
    nullptr,
};

const char* const Resp_4A[] = {
    "Número de la última Z borrada",
    nullptr,
};

const char* const Resp_4C[] = {
    "Clave pública",
    nullptr,
};

const char* const Resp_79[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_61[] = {
    "Tipo de letra",
    "Letra condensada",
    "Espaciado entre caracteres",
    "Interlineado",
    nullptr,
};


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x53, "Status Fiscal", nullptr, nullptr, Resp_53},
    {"2",   0x46, "Abrir Documento Fiscal", Form_46, nullptr, nullptr},
    {"3",   0x50, "Imprimir", Form_50, nullptr, nullptr},
    {"4",   0x56, "VenderItem", Form_56, nullptr, nullptr},
    {"5",   0x55, "Subtotal", nullptr, nullptr, Resp_55},
    {"6",   0x4F, "Pagar", Form_4F, nullptr, Resp_4F},
    {"7",   0x47, "Cerrar Documento Fiscal", nullptr, nullptr, Resp_47},
    {"8",   0x48, "Cancelar", nullptr, nullptr, nullptr},
    {"9",   0x4E, "Abrir Documento No Fiscal", nullptr, nullptr, nullptr},
    {"a",   0x4D, "Cerrar Documento No Fiscal", nullptr, nullptr, nullptr},
    {"b",   0x58, "Cierre Diario X", nullptr, nullptr, Resp_58},
    {"c",   0x5A, "Cierre Diario Z", nullptr, nullptr, Resp_5A},
    {"d",   0x43, "Cortar Papel", nullptr, nullptr, nullptr},
    {"e",   0x41, "Avanzar Papel", Form_41, nullptr, nullptr},
    {"f",   0x44, "Abrir Cajón", nullptr, nullptr, nullptr},
    {"g",   0x54, "Fijar interlineado de slip", Form_54, nullptr, nullptr},
    {"h",   0x57, "Reporte de auditoría por rango de fechas", Form_57, nullptr, nullptr},
    {"i",   0x59, "Reporte de auditoría por rango de números", Form_59, nullptr, nullptr},
    {"j",   0x51, "Leer primer transacción / Z", Form_51, nullptr, Resp_51},
    {"k",   0x52, "Leer siguiente transacción / Z", nullptr, nullptr, Resp_52},
    {"l",   0x45, "Borrar transacciones", Form_45, nullptr, nullptr},
    {"m",   0x4A, "Registro transacciones borradas", nullptr, nullptr, Resp_4A},
    {"n",   0x4C, "Leer clave pública", nullptr, nullptr, Resp_4C},
    {"o",   0x49, "Inicializar la Eprom Fiscal", Form_49, nullptr, nullptr},
    {"p",   0x42, "Baja de controlador fiscal", Form_42, nullptr, nullptr},
    {"A",   0x78, "Carga de líneas de contribuyente", Form_78, nullptr, nullptr},
    {"B",   0x79, "Leer líneas de contribuyente", Form_79, nullptr, Resp_79},
    {"C",   0x7A, "Imprimir líneas de contribuyente", nullptr, nullptr, nullptr},
    {"D",   0x62, "Carga modo de impresión en slip", Form_62, nullptr, nullptr},
    {"E",   0x61, "Leer modo de impresión en slip", nullptr, nullptr, Resp_61},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       b - Cierre Diario X\n",
    " 2 - Abrir Documento Fiscal              c - Cierre Diario Z\n",
    " 3 - Imprimir                            h - Auditoría por rango de fechas\n",
    " 4 - VenderItem                          i - Auditoría por rango de números\n",
    " 5 - Subtotal                            j - Leer primer transacción / Z\n",
    " 6 - Pagar                               k - Leer siguiente transacción / Z\n",
    " 7 - Cerrar Documento Fiscal             l - Borrar transacciones\n",
    " 8 - Cancelar                            m - Registro transacciones borradas\n",
    "                                         n - Leer clave pública\n",
    "* Documentos NO Fiscales\n",
    " 9 - Abrir Documento No Fiscal          * Comandos Adicionales\n",
    " a - Cerrar Documento No Fiscal          d - Cortar Papel\n",
    "                                         e - Avanzar Papel\n",
    "                                         f - Abrir Cajón\n",
    "                                         g - Fijar interlineado de slip\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Mantenimiento\n",
    " o - Inicializar la Eprom Fiscal\n",
    " p - Baja de controlador fiscal\n",
    "\n",
    "* Comandos de Configuración\n",
    " A - Carga de líneas de contribuyente\n",
    " B - Leer líneas de contribuyente\n",
    " C - Imprimir líneas de contribuyente\n",
    " D - Carga modo de impresión en slip\n",
    " E - Leer modo de impresión en slip\n",
    "\n",
    "* Comandos Internos\n",
    " / - Cambio de Velocidad\n",
    " $ - Repite último comando\n",
    " # - Set de comandos del impresor\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    " T - Enviar ACK\n",
    " U - Protocolo Nuevo\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2};

// ---- Status tables ----
const ESTADOVALOR StAux[] = {
    {'U', "Impresor no inicializado"},
    {'B', "Impresor dado de baja"},
    {'I', "Inicio de jornada fiscal"},
    {'J', "Impresor en jornada fiscal"},
    {'F', "Impresor en documento fiscal"},
    {'N', "Impresor en documento no fiscal"},
    {'S', "Impresor bloqueado"},
    {ESTADOVALOR_FIN, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    "Archivo de transacciones no consistente",  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    nullptr,  // bit 6
    "Archivo de transacciones lleno",  // bit 7
    "Archivo de transacciones casi lleno",  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    nullptr,  // bit 14
    nullptr,  // bit 15
};

const char* const ErrPrinter[16] = {
    nullptr,  // bit 0
    nullptr,  // bit 1
    "Error de Impresora / Impresora Ocupada",  // bit 2
    "Impresora Off-Line",  // bit 3
    nullptr,  // bit 4
    "Falta Papel",  // bit 5
    nullptr,  // bit 6
    nullptr,  // bit 7
    "Tapa de impresora abierta",  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    "Gaveta de dinero abierta",  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace MCHAUDV100
