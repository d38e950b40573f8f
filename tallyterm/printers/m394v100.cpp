// Model family M394V100: command set, menu pages and status tables.
#include "m394v100.h"

#include "actions.h"
#include "m260v100.h"
#include "m510v100.h"

namespace M394V100 {

// clang-format off

namespace {

const Formatos Form_40[] = {
    {"Tipo de documento a abrir : \n'A' ..... Factura A\n'B' ..... Factura B/C\n'a' ..... Recibo A\n'b' ..... Recibo B/C\n'D' ..... Nota de Débito A\n'E' ..... Nota de Débito B/C : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_64[] = {
    {"", nullptr, ActionConfigIndiv_394},
    {nullptr, nullptr, nullptr},
};

}  // namespace


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Status Fiscal", nullptr, nullptr, M510V100::Resp_2A},
    {"2",   0x40, "Apertura de Documento Fiscal", Form_40, "\x1c" "T" "\x1c" "T", M510V100::Resp_40},
    {"3",   0x41, "Impresión de Texto Fiscal", M510V100::Form_41, nullptr, nullptr},
    {"4",   0x42, "Impresión de Item", M510V100::Form_42, nullptr, nullptr},
    {"5",   0x55, "Operación sobre último Item", M510V100::Form_55, nullptr, nullptr},
    {"6",   0x6D, "Bonific/Recargo/Envases", M510V100::Form_6D, nullptr, nullptr},
    {"7",   0x54, "Recargo ó Descuento General", M510V100::Form_54, nullptr, nullptr},
    {"8",   0x43, "Subtotal  ", M510V100::Form_43, nullptr, M510V100::Resp_43},
    {"9",   0x44, "Pago", M510V100::Form_44, nullptr, M510V100::Resp_44},
    {"a",   0x45, "Cierre de Documento Fiscal", nullptr, nullptr, M510V100::Resp_45},
    {"b",   0x48, "Apertura de Documento NO Fiscal / SLIP", nullptr, nullptr, nullptr},
    {"c",   0x49, "Impresión Texto NO Fiscal", M510V100::Form_49, nullptr, nullptr},
    {"d",   0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"e",   0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", M510V100::Resp_39},
    {"f",   0x39, "Cierre Diario X", nullptr, "\x1c" "X", M510V100::Resp_39},
    {"g",   0x3A, "Reporte Diario por Fecha", M510V100::Form_3A, "\x1c" "D", nullptr},
    {"h",   0x3B, "Reporte Diario por Z", M510V100::Form_3B, "\x1c" "D", nullptr},
    {"i",   0x3A, "Reporte Global por Rango de Fechas", M510V100::Form_3A, "\x1c" "T", nullptr},
    {"j",   0x3B, "Reporte Global por Z", M510V100::Form_3B, "\x1c" "T", nullptr},
    {"k",   0x3C, "Leer Cierre Z", M510V100::Form_3C, nullptr, M510V100::Resp_3C},
    {"l",   0x37, "Capacidad de Cierres Z", nullptr, nullptr, M510V100::Resp_37},
    {"m",   0x68, "DNFH Farmacias", nullptr, nullptr, nullptr},
    {"n",   0x69, "DNFH Reparto", nullptr, nullptr, nullptr},
    {"o",   0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"p",   0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"q",   0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"r",   0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"s",   0x58, "Cambio de Fecha y Hora", M510V100::Form_58, nullptr, nullptr},
    {"t",   0x59, "Leer Fecha y Hora", nullptr, nullptr, M510V100::Resp_59},
    {"v",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
    {"w",   0x5A, "Generar Código de Barras", M510V100::Form_5A, nullptr, nullptr},
    {"x",   0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, M510V100::Resp_66},
    {"A",   0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"B",   0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"C",   0x6C, "Imprimir Voucher", nullptr, nullptr, nullptr},
    {"D",   0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"E",   0x50, "Avance de Papel RECEIPT", M510V100::Form_50, nullptr, nullptr},
    {"F",   0x51, "Avance de Papel JOURNAL", M510V100::Form_51, nullptr, nullptr},
    {"G",   0x52, "Avance de Papel REC/JOUR", M510V100::Form_52, nullptr, nullptr},
    {"H",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, M510V100::Resp_67},
    {"I",   0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, M510V100::Resp_70},
    {"J",   0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, M510V100::Resp_71},
    {"K",   0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"L",   0x78, "Cambio fecha de inicio de activididades", nullptr, nullptr, nullptr},
    {"M",   0x6E, "Cambio código de Ingresos Brutos", M510V100::Form_6E, nullptr, nullptr},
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
    " 1 - Status Fiscal                       e - Cierre Diario 'Z'\n",
    " 2 - Apertura de Documento Fiscal        f - Cierre Diario 'X'\n",
    " 3 - Texto Fiscal                        g - Reporte Diario por Rango de Fechas\n",
    " 4 - Venta de Item                       h - Reporte Diario por Rango de Z\n",
    " 5 - Descuento/Recargo Ultimo Item       i - Reporte Global por Rango de Fechas\n",
    " 6 - Bonif/Recargo/Envases               j - Reporte Global por Rango de Z\n",
    " 7 - Descuento/Recargo General           k - Reporte Cierre Z individual\n",
    " 8 - Subtotal                            l - Reporte Estado Cierres Diarios Z\n",
    " 9 - Pago\n",
    " a - Cierre Documento Fiscal\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos NO Fiscales                * Comandos de Configuración\n",
    " b - Abrir DNF / SLIP                    o - Programar Línea de Fantasía\n",
    " c - Impresión Texto NO Fiscal           p - Programar Línea Encabezado/Cierre\n",
    " d - Cierre DNF                          q - Reporte Líneas de Fantasía\n",
    "                                         r - Leer Línea de Encabezado ó Cierre\n",
    "* Documentos NO Fiscales Homologados     s - Cambio de Fecha y Hora\n",
    " m - DNFH Farmacias                      t - Leer Fecha y Hora\n",
    " n - DNFH Reparto                        v - Configuración Individual\n",
    "                                         w - Generar Código de Barras\n",
    "                                         x - Leer Configuración del Controlador\n",
    "                                         L - Cambio Fecha Inicio Actividades\n",
    "                                         M - Cambio código de Ingresos Brutos\n",
    "                                         Y - Leer Datos de Inicialización\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " A - Datos (1) Voucher Tarjeta Crédito   / - Cambio de Velocidad\n",
    " B - Datos (2) Voucher Tarjeta Crédito   $ - Repite último comando\n",
    " C - Imprimir Voucher                    # - Set de comandos del impresor\n",
    " D - Apertura de Cajon                   R - Programar Secuencia\n",
    " E - Avance de Papel RECEIPT             S - Fin/Ejecución Secuencia\n",
    " F - Avance de Papel JOURNAL             T - Enviar ACK\n",
    " G - Avance de Papel REC/JOUR            U - Protocolo Nuevo\n",
    " H - Leer Memoria de Trabajo\n",
    " I - Comenzar Envío Información de IVA\n",
    " J - Siguiente Información de IVA\n",
    " K - Cancelación General\n",
    " + - Leer Versión del Controlador\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3};

// ---- Status tables ----
const TIPODOCUMENTO StDoc[] = {
    {0x01, "Ticket factura A"},
    {0x02, "Ticket factura B"},
    {0x03, "Ticket factura C"},
    {0x04, "Ticket nota de débito A"},
    {0x05, "Ticket nota de débito B"},
    {0x06, "Ticket nota de débito C"},
    {0x07, "Recibo A"},
    {0x08, "Recibo B"},
    {0x09, "Recibo C"},
    {0x0A, "Ticket"},
    {0x20, "Documento no fiscal"},
    {0x40, "Ticket nota de crédito A"},
    {0x41, "Ticket nota de crédito B"},
    {0x42, "Ticket nota de crédito C"},
    {0x43, "Remito"},
    {0x44, "Recibo de uso interno (X)"},
    {0x45, "Orden de salida"},
    {0x46, "Resumen de cuenta"},
    {0x47, "Cargo a la habitación"},
    {0x48, "Cotización"},
    {0x50, "Cláusulas de crédito en cuota fija"},
    {0x51, "Cláusulas de seguro de desemplo"},
    {0x52, "Pagaré"},
    {0x61, "Presupuesto"},
    {0x62, "Comprobante de entrega"},
    {0x63, "Estacionamiento"},
    {0x64, "Cobro de servicio"},
    {0x65, "Ingreso de dinero"},
    {0x66, "Retiro de dinero"},
    {0x67, "Talón de cambio"},
    {0x68, "Talón de reparto"},
    {0x69, "Talón de regalo"},
    {0x6A, "Talón de cuenta corriente"},
    {0x6B, "Aviso de operación de crédito"},
    {0x6C, "Cupón de promoción"},
    {0x6D, "Uso interno farmacia"},
    {0, nullptr},
};

// clang-format on

}  // namespace M394V100
