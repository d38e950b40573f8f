// Model family MR6000MEV100: command set, menu pages and status tables.
#include "mr6000mev100.h"

#include "m510v100.h"
#include "vk7v100.h"

namespace MR6000MEV100 {

// clang-format off

// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Status Fiscal", nullptr, nullptr, M510V100::Resp_2A},
    {"2",   0x40, "Apertura de Documento Fiscal", M510V100::Form_40, nullptr, M510V100::Resp_40},
    {"3",   0x41, "Impresión de Texto Fiscal", M510V100::Form_41, nullptr, nullptr},
    {"4",   0x42, "Impresión de Item", M510V100::Form_42, nullptr, nullptr},
    {"5",   0x55, "Operación sobre último Item", M510V100::Form_55, nullptr, nullptr},
    {"a",   0x43, "Subtotal  ", M510V100::Form_43, nullptr, M510V100::Resp_43},
    {"b",   0x44, "Pago", M510V100::Form_44, nullptr, M510V100::Resp_44},
    {"c",   0x45, "Cierre de Documento Fiscal", nullptr, nullptr, M510V100::Resp_45},
    {"d",   0x48, "Apertura de Documento NO Fiscal / SLIP", nullptr, nullptr, nullptr},
    {"e",   0x49, "Impresión Texto NO Fiscal", M510V100::Form_49, nullptr, nullptr},
    {"f",   0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"g",   0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", M510V100::Resp_39},
    {"h",   0x39, "Cierre Diario X", nullptr, "\x1c" "X", M510V100::Resp_39},
    {"i",   0x3A, "Reporte Diario por Fecha", M510V100::Form_3A, "\x1c" "D", nullptr},
    {"j",   0x3B, "Reporte Diario por Z", M510V100::Form_3B, "\x1c" "D", nullptr},
    {"k",   0x3A, "Reporte Global por Rango de Fechas", M510V100::Form_3A, "\x1c" "T", nullptr},
    {"l",   0x3B, "Reporte Global por Z", M510V100::Form_3B, "\x1c" "T", nullptr},
    {"m",   0x3C, "Leer Cierre Z", M510V100::Form_3C, nullptr, M510V100::Resp_3C},
    {"n",   0x37, "Capacidad de Cierres Z", nullptr, nullptr, M510V100::Resp_37},
    {"o",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"p",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"q",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"r",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"s",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"t",   0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"u",   0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"w",   0x50, "Avance de Papel RECEIPT", M510V100::Form_50, nullptr, nullptr},
    {"x",   0x51, "Avance de Papel JOURNAL", M510V100::Form_51, nullptr, nullptr},
    {"y",   0x52, "Avance de Papel REC/JOUR", M510V100::Form_52, nullptr, nullptr},
    {"A",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"B",   0x2C, "Obtener info último error", nullptr, nullptr, M510V100::Resp_2C},
    {"C",   0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"D",   0xA6, "Obtener primer bloque de auditoría", M510V100::Form_A6, nullptr, nullptr},
    {"E",   0xA7, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"F",   0xA9, "Obtener primer bloque de documento", M510V100::Form_A9, nullptr, nullptr},
    {"G",   0xAC, "Obtener siguiente bloque de documento", nullptr, nullptr, nullptr},
    {"H",   0xB5, "Marcar Zetas borrables", M510V100::Form_B5, nullptr, nullptr},
    {"I",   0xB6, "Reportar Z borrable", nullptr, nullptr, M510V100::Resp_B6},
    {"J",   0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {"K",   0xAB, "Obtener próximo bloque de log interno", nullptr, nullptr, nullptr},
    {"L",   0xA2, "Setear parámetros de red", M510V100::Form_A2, nullptr, nullptr},
    {"M",   0xA3, "Obtener parámetros de red", nullptr, nullptr, M510V100::Resp_A3},
    {"Y",   0x73, "Leer Datos de Inicialización", nullptr, nullptr, M510V100::Resp_73},
    {"+",   0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       g - Cierre Diario 'Z'\n",
    " 2 - Abrir Documento Fiscal              h - Cierre Diario 'X'\n",
    " 3 - Texto Fiscal                        i - Reporte Diario por Rango de Fechas\n",
    " 4 - Venta de Item                       j - Reporte Diario por Rango de Z\n",
    " 5 - Descuento/Recargo Ultimo Item       k - Reporte Global por Rango de Fechas\n",
    " a - Subtotal                            l - Reporte Global por Rango de Z\n",
    " b - Pago                                m - Reporte Cierre Z individual\n",
    " c - Cierre Documento Fiscal             n - Reporte Estado Cierres Diarios Z\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos NO Fiscales                * Comandos de Configuración\n",
    " d - Abrir DNF / SLIP                    o - Programar Línea Encabezado/Cierre\n",
    " e - Impresión Texto NO Fiscal           p - Leer Línea de Encabezado ó Cierre\n",
    " f - Cierre DNF                          q - Cambio de Fecha y Hora\n",
    "                                         r - Leer Fecha y Hora\n",
    "                                         s - Programar Línea de Fantasía\n",
    "                                         t - Reporte Líneas de Fantasía\n",
    "                                         L - Setear parámetros de red\n",
    "                                         M - Obtener parámetros de red\n",
    "                                         Y - Leer Datos de Inicialización\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Auditoría Electrónica                 * Comandos Adicionales\n",
    " D - Obtener primer bloque auditoría     u - Apertura de Cajon\n",
    " E - Obtener sig. bloque de auditoría    w - Avance de Papel RECEIPT\n",
    " F - Obtener primer bloque documento     x - Avance de Papel JOURNAL\n",
    " G - Obtener sig. bloque de documento    y - Avance de Papel REC/JOUR\n",
    " H - Marcar Zetas borrables              A - Leer Memoria de Trabajo\n",
    " I - Reportar Z borrable                 B - Obtener info último error\n",
    " J - Primer bloque de log interno        C - Cancelación General\n",
    " K - Próximo bloque de log interno       + - Leer Versión del Controlador\n",
    nullptr,
};
const char* Pagina4[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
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
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3, Pagina4};

// ---- Status tables ----
const ESTADOVALOR StAuxLow[] = {
    {0x00, "Memoria fiscal no formateada"},
    {0x02, "No hay ningún comprobante abierto"},
    {0x03, "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada"},
    {0x04, "Comprobante fiscal abierto.\nSe acaba de imprimir un texto fiscal"},
    {0x05, "Un comprobante no fiscal se encuentra abierto"},
    {0x06, "Comprobrobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobrobante fiscal abierto.\nSe saldó el monto"},
    {0x09, "El controlador se encuentra bloqueado o ha sido dado de baja"},
    {ESTADOVALOR_FIN, nullptr},
};

const ESTADOMASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0, nullptr},
};

// clang-format on

}  // namespace MR6000MEV100
