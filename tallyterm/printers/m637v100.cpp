// Model family M637V100: command set, menu pages and status tables.
#include "m637v100.h"

#include "actions.h"
#include "m510v100.h"
#include "md690v100.h"

namespace M637V100 {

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
    {"\\",  0x85, "Impresión de texto en DNFH", nullptr, nullptr, nullptr},
    {"&",   0x86, "Impresión de firma en DNFH", nullptr, nullptr, nullptr},
    {"(",   0x81, "Cierre Documento NO Fiscal Homologado", nullptr, nullptr, M510V100::Resp_81},
    {"w",   0x5A, "Generar Código de Barras", M510V100::Form_5A, nullptr, nullptr},
    {"x",   0x65, "Config. de Controlador Fiscal por Bloque", M510V100::Form_65, nullptr, nullptr},
    {"y",   0x95, "Carga Configuración General Completa", M510V100::Form_95, nullptr, nullptr},
    {"z",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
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
    {"O",   0x87, "Cargar opciones de voucher", M510V100::Form_87, nullptr, nullptr},
    {"P",   0x2C, "Obtener info último error", nullptr, nullptr, M510V100::Resp_2C},
    {"V",   0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"X",   0x73, "Leer Datos de Inicialización", nullptr, nullptr, M510V100::Resp_73},
    {"+",   0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"{",   0x50, "Avance de N Líneas en Estación de Ticket", M510V100::Form_50, nullptr, nullptr},
    {"}",   0x51, "Avance de N Líneas en Estación de Auditoría", M510V100::Form_51, nullptr, nullptr},
    {"|",   0x52, "Avance de N Líneas en Ticket y Auditoría", M510V100::Form_52, nullptr, nullptr},
    {"=",   0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"?",   0x7E, "CAI del último documento A", nullptr, nullptr, nullptr},
    {":",   0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {";",   0xAB, "Obtener próximo bloque de log interno", nullptr, nullptr, nullptr},
    {"a0",  0x5D, "Programar Línea de Encabezado ó Cierre ", M510V100::Form_5D, nullptr, nullptr},
    {"a1",  0x5E, "Leer Línea de Encabezado ó Cierre", M510V100::Form_5E, nullptr, M510V100::Resp_5E},
    {"a2",  0x5F, "Programar Línea Nombre de Fantasía", M510V100::Form_5F, nullptr, nullptr},
    {"a3",  0x92, "Reporte Información Líneas de Fantasía", M510V100::Form_92, nullptr, M510V100::Resp_92},
    {"a4",  0x9E, "Carga líneas de usuario por zona", M510V100::Form_9E, nullptr, nullptr},
    {"a5",  0x9F, "Leer líneas de usuario por zona", M510V100::Form_9F, nullptr, M510V100::Resp_9F},
    {"a6",  0xA2, "Setear parámetros ethernet", M510V100::Form_A2, nullptr, nullptr},
    {"a7",  0xA3, "Obtener parámetros ethernet", nullptr, nullptr, M510V100::Resp_A3},
    {"a8",  0xB2, "Cargar configuración de servidor de mail", M510V100::Form_B2_Mail, nullptr, nullptr},
    {"a9",  0xB3, "Leer configuración de servidor de mail", nullptr, nullptr, M510V100::Resp_B3},
    {"aa",  0xB4, "Enviar documento por mail", M510V100::Form_B4, nullptr, nullptr},
    {"ab",  0x62, "Carga de datos del cliente", M510V100::Form_62, nullptr, nullptr},
    {"ac",  0x93, "Carga Información Líneas de Remito", M510V100::Form_93, nullptr, nullptr},
    {"ad",  0x94, "Reporte Información Líneas Número de Remito", M510V100::Form_94, nullptr, M510V100::Resp_94},
    {"b0",  0x78, "Cambio fecha de inicio de activididades", nullptr, nullptr, nullptr},
    {"b1",  0x6E, "Cambio código de Ingresos Brutos", M510V100::Form_6E, nullptr, nullptr},
    {"b2",  0x63, "Cambio Responsabilidad IVA", M510V100::Form_63, nullptr, nullptr},
    {"b3",  0xA4, "Obtener clave pública", nullptr, nullptr, M510V100::Resp_A4},
    {"b4",  0xA5, "Obtener rango Z auditoría", nullptr, nullptr, M510V100::Resp_A5},
    {"b5",  0xA6, "Obtener primer bloque de auditoría", M510V100::Form_A6, nullptr, nullptr},
    {"b6",  0xA7, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"b7",  0xA9, "Obtener primer bloque de documento", M510V100::Form_A9, nullptr, nullptr},
    {"b8",  0xAC, "Obtener siguiente bloque de documento", nullptr, nullptr, nullptr},
    {"b9",  0xB5, "Marcar Zetas borrables", M510V100::Form_B5, nullptr, nullptr},
    {"ba",  0xB6, "Reportar Z borrable", nullptr, nullptr, M510V100::Resp_B6},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos Fiscales\n",
    " 1 - Status Fiscal                       c - Cierre Documento Fiscal\n",
    " 2 - Abrir Documento Fiscal              ? - CAI del último documento A\n",
    " 3 - Texto Fiscal\n",
    " 4 - Venta de Item\n",
    " 5 - Descuento/Recargo Ultimo Item\n",
    " 6 - Bonif/Recargo/Envases\n",
    " 7 - Descuento/Recargo General\n",
    " 8 - Percepciones\n",
    " 9 - Carga IVA No Inscripto\n",
    " a - Subtotal\n",
    " b - Pago\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos de Auditoria               * Documentos NO Fiscales\n",
    " g - Cierre Diario 'Z'                   d - Abrir DNF / SLIP\n",
    " h - Cierre Diario 'X'                   e - Impresión Texto NO Fiscal\n",
    " i - Reporte Diario por Rango de Fechas  f - Cierre DNF\n",
    " j - Reporte Diario por Rango de Z\n",
    " k - Reporte Global por Rango de Fechas * Documentos NO Fiscales Homologados\n",
    " l - Reporte Global por Rango de Z       o - Apertura DNFH\n",
    " m - Reporte Cierre Z individual         \\ - Impresión de texto en DNFH\n",
    " n - Reporte Estado Cierres Diarios Z    & - Impresión de firma en DNFH\n",
    "                                         ( - Cierre DNFH\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos de Configuración\n",
    " w - Generar Código de Barras            a0 - Programar Línea Encabezado/Cierre\n",
    " x - Config. de Controlador por Bloque   a1 - Leer Línea de Encabezado ó Cierre\n",
    " y - Carga Configuración General         a2 - Programar Línea de Fantasía\n",
    " z - Configuración Individual            a3 - Reporte Líneas de Fantasía\n",
    " D - Leer Configuración del Controlador  a4 - Carga líneas de usuario por zona\n",
    " E - Reporte Configuración General       a5 - Leer líneas de usuario por zona\n",
    " F - Cambio de Fecha y Hora              a6 - Setear parámetros ethernet\n",
    " G - Leer Fecha y Hora                   a7 - Obtener parámetros ethernet\n",
    " I - Carga Líneas de Recibo              a8 - Cargar config. servidor de mail\n",
    " O - Cargar opciones de voucher          a9 - Leer config. servidor de mail\n",
    " X - Leer Datos de Inicialización        ab - Carga de datos del cliente\n",
    nullptr,
};
const char* Pagina4[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Auditoría Electrónica\n",
    " ac - Carga Info. Líneas de Remito       : - Primer bloque de log interno\n",
    " ad - Reporte Líneas Número de Remito    ; - Próximo bloque de log interno\n",
    " b0 - Cambio Fecha Inicio Actividades    b3 - Obtener clave pública\n",
    " b1 - Cambio código de Ingresos Brutos   b4 - Obtener rango Z auditoría\n",
    " b2 - Cambio Responsabilidad IVA         b5 - Obtener primer bloque auditoría\n",
    "                                         b6 - Obtener sig. bloque de auditoría\n",
    "                                         b7 - Obtener primer bloque documento\n",
    "                                         b8 - Obtener sig. bloque de documento\n",
    "                                         b9 - Marcar Zetas borrables\n",
    "                                         ba - Reportar Z borrable\n",
    nullptr,
};
const char* Pagina5[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Adicionales\n",
    " J - Leer Memoria de Trabajo             = - Apertura del cajón de dinero\n",
    " K - Comenzar Envío Información de IVA   aa - Enviar documento por mail\n",
    " L - Siguiente Información de IVA\n",
    " M - Cancelación General                * Comandos Internos\n",
    " N - Copia de Documento                  / - Cambio de Velocidad\n",
    " P - Obtener info último error           $ - Repite último comando\n",
    " V - Envia Encuesta (STATPRN)            # - Set de comandos del impresor\n",
    " + - Leer Versión del Controlador        R - Programar Secuencia\n",
    " { - Avance de N Líneas en Ticket        S - Fin/Ejecución Secuencia\n",
    " } - Avance de N Líneas en Auditoría     T - Enviar ACK\n",
    " | - Avance N Líneas Ticket/Auditoría    U - Protocolo Nuevo\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};

// ---- Status tables ----
const ESTADOVALOR StAuxLow[] = {
    {0x00, "Memoria fiscal no formateada"},
    {0x01, "Memoria fiscal no inicializada"},
    {0x02, "No hay ningún comprobante abierto"},
    {0x03, "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada"},
    {0x04, "Comprobante fiscal abierto.\nSe acaba de imprimir un texto fiscal"},
    {0x05, "Un comprobante no fiscal se encuentra abierto"},
    {0x06, "Comprobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobante fiscal abierto.\nSe saldó el monto"},
    {0x08, "Comprobante fiscal abierto.\nSe ha emitido el comando de percepciones"},
    {0x09, "Memoria dada de baja o en espera de dar de baja"},
    {0x0A, "Comprobante fiscal abierto.\nSe realizó un descuento / recargo general"},
    {0x0B, "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0C, "Recibo fiscal abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x0D, "Nota de Crédito o Recibo X abierto.\nSe puede hacer un crédito o una venta"},
    {0x0E, "Nota de crédito o Recibo X abierto.\nSe realizó un descuento / recargo general"},
    {0x0F, "Nota de crédito o Recibo X abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x10, "Nota de crédito o Recibo X abierto.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito o Recibo X abierto.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x13, "Una cotización se encuentra abierta"},
    {0x14, "Un remito / orden de salida se encuentra abierto"},
    {0x15, "Un resumen de cuenta / cargo a la habitación se encuentra abierto"},
    {0x16, "Controlador Fiscal Bloqueado"},
    {0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
    {0x18, "Nota de Crédito o Recibo X abierto.\nSe realizó al menos un pago"},
    {0x19, "Memoria de auditoría completa"},
    {ESTADOVALOR_FIN, nullptr},
};

const ESTADOMASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0x1000, "Memoria auditoría a punto de llenarse"},
    {0x0800, "Memoria auditoría llena"},
    {0, nullptr},
};

// clang-format on

}  // namespace M637V100
