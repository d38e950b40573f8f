// Model family VK7MV100: command set, menu pages and status tables.
#include "vk7mv100.h"

#include "m510v100.h"
#include "mr6000mev100.h"
#include "vk7v100.h"

namespace VK7MV100 {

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
    {"s",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"t",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"u",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"v",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"w",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"C",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"D",   0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"I",   0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"J",   0x00, "Mensaje a Display", nullptr, nullptr, nullptr},
    {"K",   0x50, "Avance de Papel RECEIPT", M510V100::Form_50, nullptr, nullptr},
    {"L",   0x51, "Avance de Papel JOURNAL", M510V100::Form_51, nullptr, nullptr},
    {"M",   0x52, "Avance de Papel REC/JOUR", M510V100::Form_52, nullptr, nullptr},
    {"N",   0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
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
    " d - Abrir DNF / SLIP                    s - Programar Línea de Fantasía\n",
    " e - Impresión Texto NO Fiscal           t - Programar Línea Encabezado/Cierre\n",
    " f - Cierre DNF                          u - Leer Línea de Encabezado ó Cierre\n",
    " N - Corte de Papel DNF                  v - Cambio de Fecha y Hora\n",
    "                                         w - Leer Fecha y Hora\n",
    "                                         D - Reporte Líneas de Fantasía\n",
    "                                         Y - Leer Datos de Inicialización\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " C - Leer Memoria de Trabajo             / - Cambio de Velocidad\n",
    " I - Apertura de Cajon                   $ - Repite último comando\n",
    " J - Mensaje a Display                   # - Set de comandos del impresor\n",
    " K - Avance de Papel RECEIPT             R - Programar Secuencia\n",
    " L - Avance de Papel JOURNAL             S - Fin/Ejecución Secuencia\n",
    " M - Avance de Papel REC/JOUR            T - Enviar ACK\n",
    " + - Leer Versión del Controlador        U - Protocolo Nuevo\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3};

// ---- Status tables ----
// clang-format on

}  // namespace VK7MV100
