// Model family M60880PAV100: command set, menu pages and status tables.
#include "m60880pav100.h"

#include "actions.h"
#include "m510v100.h"

namespace M60880PAV100 {

// clang-format off

const Formatos Form_40[] = {
    {"Tipo de documento :\n'A' ..... Factura\n'D' ..... Nota de débito\n'C' ..... Nota de crédito : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_41[] = {
    {"Texto fiscal : ", nullptr, ActionPrintText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_42[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad : ", nullptr, nullptr},
    {"Precio unitario : ", nullptr, nullptr},
    {"", nullptr, Action_TasaIva},
    {"Calificador :\n'M' ..... Suma\n'm' ..... Resta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B3[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_44[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {"Calificador :\n'T' ..... Pago\n'C' ..... Cancelación\n'D' ..... Descuento\n'R' ..... Recargo : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_39[] = {
    {"Tipo de cierre :\n'Z' ..... Cierre Z\n'X' ..... Cierre X : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3A[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' ..... Discriminado\n'T' ..... Global : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3B[] = {
    {"Número de Z Inicial : ", nullptr, nullptr},
    {"Número de Z Final   : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' ..... Discriminado\n'T' ..... Global : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3C[] = {
    {"Número de Z : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_49[] = {
    {"Texto no fiscal : ", nullptr, ActionPrintText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_50[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_58[] = {
    {"", nullptr, ActionFecha},
    {"", nullptr, ActionHora},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_64[] = {
    {"", nullptr, ActionConfigIndiv},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5F[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_92[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5D[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9A[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5E[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9B[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5C[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_99[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9C[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9D[] = {
    {"Número de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5A[] = {
    {"Código de barras : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A2[] = {
    {"Número de Z Inicial : ", nullptr, nullptr},
    {"Número de Z Final   : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3D[] = {
    {"Tipo de documento :\n'A' ..... Factura\n'D' ..... Nota de débito\n'C' ..... Nota de crédito : ", nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4E[] = {
    {"Texto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A7[] = {
    {"Dirección de IP de la interfaz : ", nullptr, nullptr},
    {"Dirección de la máscara de red : ", nullptr, nullptr},
    {"Dirección del gateway : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_AE[] = {
    {"Dirección IP del server SMTP : ", nullptr, nullptr},
    {"Port del server SMTP (opcional, default: 25) : ", nullptr, nullptr},
    {"Dirección de email para Reply (opcional) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B2[] = {
    {"Tipo de documento :\n'A' ..... Factura\n'D' ..... Nota de débito\n'C' ..... Nota de crédito : ", nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Dirección de mail : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_AD[] = {
    {"Tipo de documento :\n'A' ..... Factura\n'D' ..... Nota de débito\n'C' ..... Nota de crédito : ", nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_2A[] = {
    "Estado auxiliar",
    "Estado de documento",
    "Número de último documento fiscal",
    "Número de último documento no fiscal",
    nullptr,
};

const char* const Resp_43[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de impuestos",
    nullptr,
};

const char* const Resp_44[] = {
    "Vuelto o monto por saldar",
    nullptr,
};

const char* const Resp_45[] = {
    "Número del documento fiscal recién emitido",
    nullptr,
};

const char* const Resp_39[] = {
    "Número de reporte",
    "Cantidad de documentos fiscales emitidos",
    "Cantidad de documentos no fiscales emitidos",
    "Monto de ventas",
    "Monto de impuestos",
    nullptr,
};

const char* const Resp_3C[] = {
    "Fecha del cierre Z",
    "Monto de ventas",
    "Monto de impuestos",
    nullptr,
};

const char* const Resp_67[] = {
    "Cantidad de documentos fiscales emitidos",
    "Cantidad de documentos no fiscales emitidos",
    "Monto de ventas",
    "Monto de impuestos",
    "Número de último documento fiscal",
    nullptr,
};

const char* const Resp_59[] = {
    "Fecha",
    "Hora",
    nullptr,
};

const char* const Resp_73[] = {
    "Número de RUC",
    "Dígito verificador",
    "Número de registro",
    "Fecha de inicialización",
    nullptr,
};

const char* const Resp_66[] = {
    "Tipo de corte del papel",
    "Calificador de precio de venta",
    "Calificador de formato de montos",
    "Signo monetario",
    "Tipo de display",
    nullptr,
};

const char* const Resp_9F[] = {
    "Tasa 1",
    "Tasa 2",
    "Tasa 3",
    "Tasa 4",
    nullptr,
};

const char* const Resp_92[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_9A[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_9B[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_99[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_9D[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_80[] = {
    "Número de serie",
    "Número de registro",
    nullptr,
};

const char* const Resp_68[] = {
    "Modelo",
    "Versión",
    "Ancho de impresión",
    "Estaciones disponibles",
    nullptr,
};

const char* const Resp_A0[] = {
    "Clave pública",
    nullptr,
};

const char* const Resp_A1[] = {
    "Zeta inicial",
    "Zeta final",
    nullptr,
};

const char* const Resp_A4[] = {
    "Número de secuencia",
    nullptr,
};

const char* const Resp_3D[] = {
    "Número de Z",
    nullptr,
};

const char* const Resp_A8[] = {
    "Dirección de IP de la interfaz",
    "Dirección de la máscara de red",
    "Dirección del gateway",
    nullptr,
};

const char* const Resp_AF[] = {
    "IP SMTP Server",
    "Port SMTP Server",
    "SMTP ReplyTo",
    nullptr,
};

const char* const Resp_2C[] = {
    "Código de error",
    "Número de parámetro erróneo",
    "Descripción",
    nullptr,
};

const char* const Resp_7F[] = {
    "Versión del controlador",
    nullptr,
};


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Consulta de estado extra", nullptr, nullptr, Resp_2A},
    {"2",   0x40, "Abrir documento fiscal", Form_40, nullptr, nullptr},
    {"3",   0x41, "Texto fiscal", Form_41, nullptr, nullptr},
    {"4",   0x42, "Venta de item", Form_42, nullptr, nullptr},
    {"4a",  0xB3, "Descuento a último item", Form_B3, nullptr, nullptr},
    {"5",   0x43, "Subtotal", nullptr, nullptr, Resp_43},
    {"6",   0x44, "Pago/Cancel/Descuento", Form_44, nullptr, Resp_44},
    {"7",   0x45, "Cerrar documento fiscal", nullptr, nullptr, Resp_45},
    {"8",   0x39, "Cierre diario 'Z/X'", Form_39, nullptr, Resp_39},
    {"9",   0x3A, "Reporte diario por fechas", Form_3A, nullptr, nullptr},
    {"a",   0x3B, "Reporte diario por zetas", Form_3B, nullptr, nullptr},
    {"b",   0x3C, "Reporte cierre Z individual", Form_3C, nullptr, Resp_3C},
    {"c",   0x48, "Abrir DNF", nullptr, nullptr, nullptr},
    {"d",   0x49, "Impresión texto no fiscal", Form_49, nullptr, nullptr},
    {"e",   0x4A, "Cierre DNF", nullptr, nullptr, nullptr},
    {"f",   0x4B, "Cortar papel", nullptr, nullptr, nullptr},
    {"g",   0x50, "Avanzar papel", Form_50, nullptr, nullptr},
    {"h",   0x7B, "Abrir cajón", nullptr, nullptr, nullptr},
    {"i",   0x67, "Obtener memoria de trabajo", nullptr, nullptr, Resp_67},
    {"j",   0x98, "Cancelación", nullptr, nullptr, nullptr},
    {"k",   0x58, "Cambio de fecha y hora", Form_58, nullptr, nullptr},
    {"l",   0x59, "Leer fecha y hora", nullptr, nullptr, Resp_59},
    {"m",   0x73, "Leer datos de inicialización", nullptr, nullptr, Resp_73},
    {"n",   0x66, "Leer configuración", nullptr, nullptr, Resp_66},
    {"o",   0x9F, "Leer ivas", nullptr, nullptr, Resp_9F},
    {"q",   0x64, "Carga configuración", Form_64, nullptr, nullptr},
    {"r",   0x5F, "Carga líneas domicilio fiscal", Form_5F, nullptr, nullptr},
    {"s",   0x92, "Leer líneas domicilio fiscal", Form_92, nullptr, Resp_92},
    {"t",   0x5D, "Carga líneas de header", Form_5D, nullptr, nullptr},
    {"u",   0x9A, "Leer líneas de encabezado de documento", Form_9A, nullptr, Resp_9A},
    {"v",   0x5E, "Carga líneas de trailer", Form_5E, nullptr, nullptr},
    {"w",   0x9B, "Leer líneas de cierre de documento", Form_9B, nullptr, Resp_9B},
    {"x",   0x5C, "Carga nombre comercial", Form_5C, nullptr, nullptr},
    {"y",   0x99, "Leer nombre comercial", Form_99, nullptr, Resp_99},
    {"z",   0x9C, "Carga datos adicionales comprador", Form_9C, nullptr, nullptr},
    {"A",   0x9D, "Leer datos adicionales comprador", Form_9D, nullptr, Resp_9D},
    {"B",   0x80, "Leer nro serie y nro de registro", nullptr, nullptr, Resp_80},
    {"C",   0x5A, "Cargar código de barras", Form_5A, nullptr, nullptr},
    {"D",   0x90, "Carga de logotipo", M510V100::Form_90, nullptr, nullptr},
    {"E",   0x91, "Reset de logotipo", nullptr, nullptr, nullptr},
    {"F",   0x68, "Leer características del equipo", nullptr, nullptr, Resp_68},
    {"G",   0xA0, "Obtener clave pública", nullptr, nullptr, Resp_A0},
    {"H",   0xA1, "Obtener rango de zetas por número", nullptr, nullptr, Resp_A1},
    {"I",   0xA2, "Obtener primer bloque de auditoría", Form_A2, nullptr, nullptr},
    {"J",   0xA3, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"K",   0xA4, "Obtener número de secuencia de la cinta", nullptr, nullptr, Resp_A4},
    {"M",   0x3D, "Obtener número de Z según documento", Form_3D, nullptr, Resp_3D},
    {"N",   0x4D, "Iniciar impresión en Slip/Validador", nullptr, nullptr, nullptr},
    {"O",   0x4E, "Imprimir texto en Slip/Validador", Form_4E, nullptr, nullptr},
    {"P",   0x4F, "Finalizar impresión en Slip/Validador", nullptr, nullptr, nullptr},
    {"AA",  0xA7, "Cambiar parámetros de red", Form_A7, nullptr, nullptr},
    {"BB",  0xA8, "Leer parámetros de red", nullptr, nullptr, Resp_A8},
    {"CC",  0xAE, "Cargar configuración de servidor de mail", Form_AE, nullptr, nullptr},
    {"DD",  0xAF, "Leer configuración de servidor de mail", nullptr, nullptr, Resp_AF},
    {"EE",  0xB2, "Enviar documento por mail", Form_B2, nullptr, nullptr},
    {"W",   0xAD, "Copia de documentos", Form_AD, nullptr, nullptr},
    {"Z",   0x2C, "Leer información de último error", nullptr, nullptr, Resp_2C},
    {"(",   0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {")",   0xAB, "Obtener siguiente bloque de log interno", nullptr, nullptr, nullptr},
    {"+",   0x7F, "Versión del controlador", nullptr, nullptr, Resp_7F},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos NO Fiscales\n",
    " 1 - Consulta de estado extra            c - Abrir DNF\n",
    " 2 - Abrir documento fiscal              d - Impresión texto no fiscal\n",
    " 3 - Texto fiscal                        e - Cierre DNF\n",
    " 4 - Venta de item                       N - Iniciar impresión Slip/Validador\n",
    " 4a - Descuento a último item            O - Imprimir texto Slip/Validador\n",
    " 5 - Subtotal                            P - Finalizar impresión Slip/Valid.\n",
    " 6 - Pago/Cancel/Descuento\n",
    " 7 - Cerrar documento fiscal\n",
    "\n",
    "* Documentos de Auditoria\n",
    " 8 - Cierre diario 'Z/X'\n",
    " 9 - Reporte diario por fechas\n",
    " a - Reporte diario por zetas\n",
    " b - Reporte cierre Z individual\n",
    " M - Obtener nro. de Z según documento\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Consulta                  * Comandos de Configuración\n",
    " i - Obtener memoria de trabajo          k - Cambio de fecha y hora\n",
    " l - Leer fecha y hora                   q - Carga configuración\n",
    " m - Leer datos de inicialización        r - Carga líneas domicilio fiscal\n",
    " n - Leer configuración                  t - Carga líneas de header\n",
    " o - Leer ivas                           v - Carga líneas de trailer\n",
    " s - Leer líneas domicilio fiscal        x - Carga nombre comercial\n",
    " u - Leer líneas de encabezado           z - Carga datos adicionales comprador\n",
    " w - Leer líneas de cierre de documento  C - Cargar código de barras\n",
    " y - Leer nombre comercial               D - Carga de logotipo\n",
    " A - Leer datos adicionales comprador    E - Reset de logotipo\n",
    " B - Leer nro serie y nro de registro    AA - Cambiar parámetros de red\n",
    " F - Leer características del equipo     BB - Leer parámetros de red\n",
    "                                         CC - Cargar config. servidor de mail\n",
    "                                         DD - Leer config. servidor de mail\n",
    "                                         EE - Enviar documento por mail\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Auditoría Electrónica                 * Comandos Adicionales\n",
    " G - Obtener clave pública               f - Cortar papel\n",
    " H - Obtener rango de zetas por número   g - Avanzar papel\n",
    " I - Obtener primer bloque auditoría     h - Abrir cajón\n",
    " J - Obtener sig. bloque de auditoría    j - Cancelación\n",
    " K - Obtener nro. de secuencia de cinta  W - Copia de documentos\n",
    "                                         Z - Leer información de último error\n",
    "                                         ( - Primer bloque de log interno\n",
    "                                         ) - Obtener sig. bloque log interno\n",
    "                                         + - Versión del controlador\n",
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
    {0x00, "Controlador fiscal no inicializado"},
    {0x01, "Inicio de jornada fiscal"},
    {0x02, "En jornada fiscal"},
    {0x03, "Un comprobante fiscal se encuentra abierto. Venta habilitada"},
    {0x04, "Comprobante fiscal abierto. Se acaba de imprimir un texto fiscal"},
    {0x05, "Esperando cierre de comprobante fiscal. Se realizó un cierre parcial"},
    {0x06, "Un comprobante no fiscal se encuentra abierto"},
    {0x07, "Cinta de auditoría completa, esperando última Zeta"},
    {0x08, "Cinta de auditoría completa"},
    {0x09, "Memoria fiscal llena"},
    {0x0A, "Controlador fiscal dado de baja"},
    {0x0B, "Controlador fiscal bloqueado"},
    {0x0C, "Inicializando el controlador fiscal"},
    {0x0D, "Dando de baja el controlador fiscal"},
    {0x0E, "Cambiando categoría fiscal"},
    {0x0F, "Realizando cierre Z"},
    {0x10, "Cerrando un documento fiscal"},
    {0x11, "Cerrando un documento no fiscal"},
    {0x12, "Comprobante fiscal abierto. Se acaba de realizar un descuento"},
    {0x13, "Comprobante fiscal abierto. Se acaba de realizar un pago"},
    {0x14, "Imprimiendo en Slip"},
    {ESTADOVALOR_FIN, nullptr},
};

const ESTADOMASCARA StAuxHigh[] = {
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0, nullptr},
};

const TIPODOCUMENTO StDoc[] = {
    {0x01, "Factura"},
    {0x02, "Nota de débito"},
    {0x03, "Nota de crédito"},
    {0x04, "Documento no fiscal"},
    {0, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal llena o dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    "Error en RTC",  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena o CF bloqueado",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    "Es necesario hacer un cierre Z",  // bit 11
    "Documento fiscal abierto",  // bit 12
    "Documento abierto",  // bit 13
    nullptr,  // bit 14
    nullptr,  // bit 15
};

const char* const ErrPrinter[16] = {
    "Gaveta de dinero abierta",  // bit 0
    nullptr,  // bit 1
    "Error Mecánico de Impresor",  // bit 2
    "Impresor Off-Line",  // bit 3
    nullptr,  // bit 4
    nullptr,  // bit 5
    nullptr,  // bit 6
    nullptr,  // bit 7
    nullptr,  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    "Impresora sin papel",  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace M60880PAV100
