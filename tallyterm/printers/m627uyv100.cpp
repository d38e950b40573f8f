// Model family M627UYV100: command set, menu pages and status tables.
#include "m627uyv100.h"

#include "actions.h"
#include "m394v100.h"
#include "m510v100.h"
#include "m627v100.h"

namespace M627UYV100 {

// clang-format off

namespace {

const Formatos Form_62[] = {
    {"", nullptr, ActionSetCustomerData},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_64[] = {
    {"", nullptr, ActionConfigIndiv},
    {nullptr, nullptr, nullptr},
};

}  // namespace


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Status Fiscal", nullptr, nullptr, M510V100::Resp_2A},
    {"2",   0x40, "Apertura de Documento Fiscal", M510V100::Form_40, nullptr, M510V100::Resp_40},
    {"3",   0x41, "Impresión de Texto Fiscal", M510V100::Form_41, nullptr, nullptr},
    {"4",   0x42, "Impresión de Item", M510V100::Form_42, nullptr, nullptr},
    {"5",   0x55, "Operación sobre último Item", M510V100::Form_55, nullptr, nullptr},
    {"6",   0x6D, "Bonific/Recargo/Envases", M510V100::Form_6D, nullptr, nullptr},
    {"7",   0x54, "Recargo ó Descuento General", M510V100::Form_54, nullptr, nullptr},
    {"8",   0x60, "Percepciones", M510V100::Form_60, nullptr, nullptr},
    {"9",   0x61, "Carga IVA No Inscripto", M510V100::Form_61, nullptr, nullptr},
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
    {"s",   0x62, "Carga de datos del cliente", Form_62, nullptr, nullptr},
    {"t",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"u",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"v",   0x93, "Carga Información Líneas de Remito", M510V100::Form_93, nullptr, nullptr},
    {"w",   0x5A, "Generar Código de Barras", M510V100::Form_5A, nullptr, nullptr},
    {"x",   0x65, "Config. de Controlador Fiscal por Bloque", M510V100::Form_65, nullptr, nullptr},
    {"y",   0x95, "Carga Configuración General Completa", M510V100::Form_95, nullptr, nullptr},
    {"z",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
    {"A",   0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"B",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"C",   0x94, "Reporte Información Líneas Número de Remito", M510V100::Form_94, nullptr, M510V100::Resp_94},
    {"D",   0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, M510V100::Resp_66},
    {"E",   0x96, "Reporte Configuración General Completa", nullptr, nullptr, M510V100::Resp_96},
    {"F",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"G",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"I",   0x97, "Carga Líneas de Recibo", M510V100::Form_97, nullptr, nullptr},
    {"J",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"K",   0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, M510V100::Resp_70},
    {"L",   0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, M510V100::Resp_71},
    {"M",   0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"N",   0x99, "Copia de Documento", nullptr, nullptr, M510V100::Resp_99},
    {"V",   0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"X",   0x73, "Leer Datos de Inicialización", nullptr, nullptr, M510V100::Resp_73},
    {"+",   0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"{",   0x50, "Avance de N Líneas en Estación de Ticket", M510V100::Form_50, nullptr, nullptr},
    {"}",   0x51, "Avance de N Líneas en Estación de Auditoría", M510V100::Form_51, nullptr, nullptr},
    {"|",   0x52, "Avance de N Líneas en Ticket y Auditoría", M510V100::Form_52, nullptr, nullptr},
    {"=",   0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"(",   0x9A, "Rango de validez de números de comprobantes", M510V100::Form_9A, nullptr, nullptr},
    {")",   0x9B, "Obtiene rango de validez de números de comprobantes", M510V100::Form_9B, nullptr, M510V100::Resp_9B},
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
    " 6 - Bonif/Recargo/Envases               l - Reporte Global por Rango de Z\n",
    " 7 - Descuento/Recargo General           m - Reporte Cierre Z individual\n",
    " 8 - Percepciones                        n - Reporte Estado Cierres Diarios Z\n",
    " 9 - Carga IVA No Inscripto\n",
    " a - Subtotal\n",
    " b - Pago\n",
    " c - Cierre Documento Fiscal\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos NO Fiscales                * Comandos de Configuración\n",
    " d - Abrir DNF / SLIP                    z - Configuración Individual\n",
    " e - Impresión Texto NO Fiscal           A - Reporte Líneas de Fantasía\n",
    " f - Cierre DNF                          B - Leer Línea de Encabezado ó Cierre\n",
    "                                         C - Reporte Líneas Número de Remito\n",
    "* Comandos de Configuración              D - Leer Configuración del Controlador\n",
    " s - Carga de datos del cliente          E - Reporte Configuración General\n",
    " t - Programar Línea de Fantasía         F - Cambio de Fecha y Hora\n",
    " u - Programar Línea Encabezado/Cierre   G - Leer Fecha y Hora\n",
    " v - Carga Info. Líneas de Remito        I - Carga Líneas de Recibo\n",
    " w - Generar Código de Barras            X - Leer Datos de Inicialización\n",
    " x - Config. de Controlador por Bloque   ( - Rango de validez de comprobantes\n",
    " y - Carga Configuración General         ) - Obtiene rango validez comprobantes\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " J - Leer Memoria de Trabajo             / - Cambio de Velocidad\n",
    " K - Comenzar Envío Información de IVA   $ - Repite último comando\n",
    " L - Siguiente Información de IVA        # - Set de comandos del impresor\n",
    " M - Cancelación General                 R - Programar Secuencia\n",
    " N - Copia de Documento                  S - Fin/Ejecución Secuencia\n",
    " V - Envia Encuesta (STATPRN)            T - Enviar ACK\n",
    " + - Leer Versión del Controlador        U - Protocolo Nuevo\n",
    " { - Avance de N Líneas en Ticket\n",
    " } - Avance de N Líneas en Auditoría\n",
    " | - Avance N Líneas Ticket/Auditoría\n",
    " = - Apertura del cajón de dinero\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3};

// ---- Status tables ----
// clang-format on

}  // namespace M627UYV100
