// Model family VK7V100: command set, menu pages and status tables.
#include "vk7v100.h"

#include "actions.h"
#include "m510v100.h"

namespace VK7V100 {

// clang-format off

namespace {

const Formatos Form_64[] = {
    {"", nullptr, M510V100::ActionConfigIndiv},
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
    {"o",   0x68, "DNFH Farmacias", nullptr, nullptr, nullptr},
    {"p",   0x69, "DNFH Reparto", nullptr, nullptr, nullptr},
    {"q",   0x47, "Abrir DNF en slip", nullptr, nullptr, nullptr},
    {"r",   0x62, "Carga de datos del cliente", M510V100::Form_62, nullptr, nullptr},
    {"s",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"t",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"u",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"v",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"w",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"y",   0x65, "Config. de Controlador Fiscal por Bloque", M510V100::Form_65, nullptr, nullptr},
    {"z",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
    {"A",   0x5A, "Generar Código de Barras", M510V100::Form_5A, nullptr, nullptr},
    {"B",   0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, M510V100::Resp_66},
    {"C",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"D",   0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, M510V100::Resp_70},
    {"E",   0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, M510V100::Resp_71},
    {"F",   0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"G",   0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"H",   0x6C, "Imprimir Voucher", nullptr, nullptr, nullptr},
    {"I",   0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"J",   0xB2, "Mensaje a Display", M510V100::Form_B2, nullptr, nullptr},
    {"K",   0x50, "Avance de Papel RECEIPT", M510V100::Form_50, nullptr, nullptr},
    {"L",   0x51, "Avance de Papel JOURNAL", M510V100::Form_51, nullptr, nullptr},
    {"M",   0x52, "Avance de Papel REC/JOUR", M510V100::Form_52, nullptr, nullptr},
    {"N",   0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
    {"Y",   0x73, "Leer Datos de Inicialización", nullptr, nullptr, M510V100::Resp_73},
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
    " d - Abrir DNF / SLIP                    r - Carga de datos del cliente\n",
    " e - Impresión Texto NO Fiscal           s - Programar Línea de Fantasía\n",
    " f - Cierre DNF                          t - Programar Línea Encabezado/Cierre\n",
    " q - Abrir DNF en slip                   u - Leer Línea de Encabezado ó Cierre\n",
    " N - Corte de Papel DNF                  v - Cambio de Fecha y Hora\n",
    "                                         w - Leer Fecha y Hora\n",
    "* Documentos NO Fiscales Homologados     y - Config. de Controlador por Bloque\n",
    " o - DNFH Farmacias                      z - Configuración Individual\n",
    " p - DNFH Reparto                        A - Generar Código de Barras\n",
    "                                         B - Leer Configuración del Controlador\n",
    "                                         Y - Leer Datos de Inicialización\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " C - Leer Memoria de Trabajo             / - Cambio de Velocidad\n",
    " D - Comenzar Envío Información de IVA   $ - Repite último comando\n",
    " E - Siguiente Información de IVA        # - Set de comandos del impresor\n",
    " F - Datos (1) Voucher Tarjeta Crédito   R - Programar Secuencia\n",
    " G - Datos (2) Voucher Tarjeta Crédito   S - Fin/Ejecución Secuencia\n",
    " H - Imprimir Voucher                    T - Enviar ACK\n",
    " I - Apertura de Cajon                   U - Protocolo Nuevo\n",
    " J - Mensaje a Display\n",
    " K - Avance de Papel RECEIPT\n",
    " L - Avance de Papel JOURNAL\n",
    " M - Avance de Papel REC/JOUR\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3};

// ---- Status tables ----
const ESTADOVALOR StAuxLow[] = {
    {0x00, "Memoria fiscal no formateada"},
    {0x01, "Memoria fiscal no inicializada"},
    {0x02, "No hay ningún comprobante abierto"},
    {0x03, "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada"},
    {0x04, "Comprobante fiscal abierto.\nSe acaba de imprimir un texto fiscal"},
    {0x05, "Un comprobante no fiscal se encuentra abierto"},
    {0x06, "Comprobrobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobrobante fiscal abierto.\nSe saldó el monto"},
    {0x08, "Comprobrobante fiscal abierto.\nSe ha emitido el comando de percepciones"},
    {0x09, "El controlador ha sido dado de baja"},
    {0x0A, "Comprobante fiscal abierto.\nSe realizó un descuento / recargo general"},
    {0x0B, "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {ESTADOVALOR_FIN, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    nullptr,  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    "Memoria Fiscal inicializada",  // bit 9
    nullptr,  // bit 10
    "Error en reloj",  // bit 11
    "Recibo abierto",  // bit 12
    "Recibo abierto en Ticket",  // bit 13
    "Recibo abierto en Slip",  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace VK7V100
