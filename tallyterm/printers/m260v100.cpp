// Model family M260V100: command set, menu pages and status tables.
#include "m260v100.h"

#include "actions.h"
#include "m510v100.h"

namespace M260V100 {

// clang-format off

namespace {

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
    {"o",   0x80, "Apertura de Documento NO Fiscal Homologado", M510V100::Form_80, nullptr, M510V100::Resp_80},
    {"p",   0x81, "Cierre Documento NO Fiscal Homologado", nullptr, nullptr, M510V100::Resp_81},
    {"q",   0x68, "DNFH Farmacias", nullptr, nullptr, nullptr},
    {"r",   0x69, "DNFH Reparto", nullptr, nullptr, nullptr},
    {"s",   0x62, "Carga de datos del cliente", M510V100::Form_62, nullptr, nullptr},
    {"t",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"u",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"v",   0x93, "Carga Información Líneas de Remito", M510V100::Form_93, nullptr, nullptr},
    {"w",   0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"x",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"y",   0x94, "Reporte Información Líneas Número de Remito", M510V100::Form_94, nullptr, M510V100::Resp_94},
    {"z",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"A",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"C",   0x65, "Config. de Controlador Fiscal por Bloque", M510V100::Form_65, nullptr, nullptr},
    {"D",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
    {"E",   0x5A, "Generar Código de Barras", M510V100::Form_5A, nullptr, nullptr},
    {"F",   0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, M510V100::Resp_66},
    {"G",   0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"H",   0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"I",   0x6C, "Imprimir Voucher", nullptr, nullptr, nullptr},
    {"J",   0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"K",   0x50, "Avance de Papel RECEIPT", M510V100::Form_50, nullptr, nullptr},
    {"L",   0x51, "Avance de Papel JOURNAL", M510V100::Form_51, nullptr, nullptr},
    {"M",   0x52, "Avance de Papel REC/JOUR", M510V100::Form_52, nullptr, nullptr},
    {"N",   0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
    {"O",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"P",   0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, M510V100::Resp_70},
    {"Q",   0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, M510V100::Resp_71},
    {"U",   0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"V",   0x78, "Cambio fecha de inicio de activididades", nullptr, nullptr, nullptr},
    {"W",   0x6E, "Cambio código de Ingresos Brutos", M510V100::Form_6E, nullptr, nullptr},
    {"Z",   0x97, "Carga Líneas de Recibo", M510V100::Form_97, nullptr, nullptr},
    {"\\",  0x85, "Impresión de texto en DNFH", nullptr, nullptr, nullptr},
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
    " 6 - Bonif/Recargo/Envases               l - Reporte Global por Rango de Z\n",
    " 7 - Descuento/Recargo General           m - Reporte Cierre Z individual\n",
    " 8 - Percepciones                        n - Reporte Estado Cierres Diarios Z\n",
    " 9 - Carga IVA No Inscripto\n",
    " a - Subtotal                           * Documentos NO Fiscales\n",
    " b - Pago                                d - Abrir DNF / SLIP\n",
    " c - Cierre Documento Fiscal             e - Impresión Texto NO Fiscal\n",
    "                                         f - Cierre DNF\n",
    "                                         N - Corte de Papel DNF\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos NO Fiscales Homologados    * Comandos de Configuración\n",
    " o - Apertura DNFH                       s - Carga de datos del cliente\n",
    " p - Cierre DNFH                         t - Programar Línea de Fantasía\n",
    " q - DNFH Farmacias                      u - Programar Línea Encabezado/Cierre\n",
    " r - DNFH Reparto                        v - Carga Info. Líneas de Remito\n",
    " \\ - Impresión de texto en DNFH          w - Reporte Líneas de Fantasía\n",
    "                                         x - Leer Línea de Encabezado ó Cierre\n",
    "                                         y - Reporte Líneas Número de Remito\n",
    "                                         z - Cambio de Fecha y Hora\n",
    "                                         A - Leer Fecha y Hora\n",
    "                                         C - Config. de Controlador por Bloque\n",
    "                                         D - Configuración Individual\n",
    "                                         E - Generar Código de Barras\n",
    "                                         F - Leer Configuración del Controlador\n",
    "                                         V - Cambio Fecha Inicio Actividades\n",
    "                                         W - Cambio código de Ingresos Brutos\n",
    "                                         Z - Carga Líneas de Recibo\n",
    "                                         Y - Leer Datos de Inicialización\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " G - Datos (1) Voucher Tarjeta Crédito   / - Cambio de Velocidad\n",
    " H - Datos (2) Voucher Tarjeta Crédito   $ - Repite último comando\n",
    " I - Imprimir Voucher                    # - Set de comandos del impresor\n",
    " J - Apertura de Cajon                   R - Programar Secuencia\n",
    " K - Avance de Papel RECEIPT             S - Fin/Ejecución Secuencia\n",
    " L - Avance de Papel JOURNAL             T - Enviar ACK\n",
    " M - Avance de Papel REC/JOUR\n",
    " O - Leer Memoria de Trabajo\n",
    " P - Comenzar Envío Información de IVA\n",
    " Q - Siguiente Información de IVA\n",
    " U - Cancelación General\n",
    " + - Leer Versión del Controlador\n",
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
    {0x0D, "Nota de Crédito abierta.\nSe puede hacer un crédito o una venta"},
    {0x0E, "Nota de crédito abierta.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0F, "Nota de crédito abierta.\nSe realizó un descuento / recargo general"},
    {0x10, "Nota de crédito abierta.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito abierta.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
    {ESTADOVALOR_FIN, nullptr},
};

const TIPODOCUMENTO StDoc[] = {
    {0x01, "Tique Factura A"},
    {0x02, "Tique Factura B"},
    {0x03, "Tique Factura C"},
    {0x04, "Tique nota de débito A"},
    {0x05, "Tique nota de débito B"},
    {0x06, "Tique nota de débito C"},
    {0x0A, "Tique B/C"},
    {0x20, "Documento no fiscal"},
    {0x40, "Nota de crédito A"},
    {0x41, "Nota de crédito B"},
    {0x42, "Nota de crédito C"},
    {0x44, "Recibo de uso interno (X)"},
    {0x52, "Pagaré"},
    {0x62, "Comprobante de entrega"},
    {0x61, "Presupuesto"},
    {0, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    "Batería baja",  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    "Memoria Fiscal inicializada",  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    "Recibo abierto",  // bit 12
    "Recibo abierto en Ticket",  // bit 13
    "Recibo abierto en Slip",  // bit 14
    nullptr,  // bit 15
};

const char* const ErrPrinter[16] = {
    "Impresor Ocupado",  // bit 0
    nullptr,  // bit 1
    "Error Mecánico de Impresor",  // bit 2
    "Impresor Off-Line",  // bit 3
    "Falta Papel Journal",  // bit 4
    "Falta Papel Receipt",  // bit 5
    "Buffer de impresión lleno",  // bit 6
    "Buffer de impresión vacío",  // bit 7
    "Cobertura de Slip abierta",  // bit 8
    "Papel presente en Slip",  // bit 9
    "Cobertura de validación abierta",  // bit 10
    "Papel presente en validación",  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    "Cajón abierto",  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace M260V100
