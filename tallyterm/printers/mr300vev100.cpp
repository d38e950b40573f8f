// Model family MR300VEV100: command set, menu pages and status tables.
#include "mr300vev100.h"

#include "actions.h"
#include "m510v100.h"
#include "m60880pav100.h"

namespace MR300VEV100 {

// clang-format off

namespace {

const Formatos Form_42[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad : ", nullptr, nullptr},
    {"Precio unitario : ", nullptr, nullptr},
    {"", nullptr, Action_TasaIva},
    {"Calificador :\n'M' ..... Suma\n'm' ..... Resta : ", nullptr, nullptr},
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

const Formatos Form_5D[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5E[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_38[] = {
    "Número de último documento fiscal",
    "Estado de la impresora",
    nullptr,
};

}  // namespace


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x38, "Status Fiscal", nullptr, nullptr, Resp_38},
    {"2",   0x40, "Abrir documento fiscal", M60880PAV100::Form_40, nullptr, nullptr},
    {"3",   0x41, "Texto fiscal", M60880PAV100::Form_41, nullptr, nullptr},
    {"4",   0x42, "Venta de item", Form_42, nullptr, nullptr},
    {"5",   0x43, "Subtotal", nullptr, nullptr, M60880PAV100::Resp_43},
    {"6",   0x44, "Pago/Cancel/Descuento", M60880PAV100::Form_44, nullptr, M60880PAV100::Resp_44},
    {"7",   0x45, "Cerrar documento fiscal", nullptr, nullptr, M60880PAV100::Resp_45},
    {"8",   0x39, "Cierre diario 'Z'", nullptr, "\x1c" "Z", M60880PAV100::Resp_39},
    {"9",   0x39, "Cierre diario 'X'", nullptr, nullptr, M60880PAV100::Resp_39},
    {"a",   0x3A, "Reporte diario por fechas", M60880PAV100::Form_3A, nullptr, nullptr},
    {"b",   0x3B, "Reporte diario por zetas", M60880PAV100::Form_3B, nullptr, nullptr},
    {"c",   0x3C, "Reporte cierre Z individual", M60880PAV100::Form_3C, nullptr, M60880PAV100::Resp_3C},
    {"d",   0x48, "Abrir DNF", nullptr, nullptr, nullptr},
    {"e",   0x49, "Impresión texto no fiscal", M60880PAV100::Form_49, nullptr, nullptr},
    {"f",   0x4A, "Cierre DNF", nullptr, nullptr, nullptr},
    {"g",   0x4B, "Cortar papel", nullptr, nullptr, nullptr},
    {"h",   0x50, "Avanzar papel", M60880PAV100::Form_50, nullptr, nullptr},
    {"i",   0x7B, "Abrir cajón", nullptr, nullptr, nullptr},
    {"j",   0x2A, "Consulta de estado extra", nullptr, nullptr, M60880PAV100::Resp_2A},
    {"k",   0x67, "Obtener memoria de trabajo", nullptr, nullptr, M60880PAV100::Resp_67},
    {"l",   0x98, "Cancelación", nullptr, nullptr, nullptr},
    {"m",   0x58, "Cambio de fecha y hora", M60880PAV100::Form_58, nullptr, nullptr},
    {"n",   0x59, "Leer fecha y hora", nullptr, nullptr, M60880PAV100::Resp_59},
    {"o",   0x73, "Leer datos de inicialización", nullptr, nullptr, M60880PAV100::Resp_73},
    {"p",   0x66, "Leer configuración", nullptr, nullptr, M60880PAV100::Resp_66},
    {"q",   0x9F, "Leer ivas", nullptr, nullptr, M60880PAV100::Resp_9F},
    {"t",   0x64, "Carga configuración", Form_64, nullptr, nullptr},
    {"u",   0x5F, "Carga líneas domicilio fiscal", Form_5F, nullptr, nullptr},
    {"v",   0x5D, "Carga líneas de header", Form_5D, nullptr, nullptr},
    {"w",   0x5E, "Carga líneas de trailer", Form_5E, nullptr, nullptr},
    {"x",   0x9C, "Carga datos adicionales comprador", M60880PAV100::Form_9C, nullptr, nullptr},
    {"y",   0x92, "Leer líneas domicilio fiscal", M60880PAV100::Form_92, nullptr, M60880PAV100::Resp_92},
    {"z",   0x9A, "Leer líneas de encabezado de documento", M60880PAV100::Form_9A, nullptr, M60880PAV100::Resp_9A},
    {"A",   0x9B, "Leer líneas de cierre de documento", M60880PAV100::Form_9B, nullptr, M60880PAV100::Resp_9B},
    {"B",   0x9D, "Leer datos adicionales comprador", M60880PAV100::Form_9D, nullptr, M60880PAV100::Resp_9D},
    {"C",   0x80, "Leer nro serie y nro de registro", nullptr, nullptr, M60880PAV100::Resp_80},
    {"D",   0x5A, "Cargar código de barras", M60880PAV100::Form_5A, nullptr, nullptr},
    {"E",   0x90, "Carga de logotipo", M510V100::Form_90, nullptr, nullptr},
    {"F",   0x91, "Reset de logotipo", nullptr, nullptr, nullptr},
    {"G",   0x68, "Leer características del equipo", nullptr, nullptr, M60880PAV100::Resp_68},
    {"H",   0xA0, "Obtener clave pública", nullptr, nullptr, M60880PAV100::Resp_A0},
    {"I",   0xA1, "Obtener rango de zetas por número", nullptr, nullptr, M60880PAV100::Resp_A1},
    {"J",   0xA2, "Obtener primer bloque de auditoría", M60880PAV100::Form_A2, nullptr, nullptr},
    {"K",   0xA3, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"L",   0xA4, "Obtener número de secuencia de la cinta", nullptr, nullptr, M60880PAV100::Resp_A4},
    {"M",   0x3D, "Obtener número de Z según documento", M60880PAV100::Form_3D, nullptr, M60880PAV100::Resp_3D},
    {"(",   0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {")",   0xAB, "Obtener siguiente bloque de log interno", nullptr, nullptr, nullptr},
    {"+",   0x7F, "Versión del controlador", nullptr, nullptr, M60880PAV100::Resp_7F},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       8 - Cierre diario 'Z'\n",
    " j - Consulta de estado extra            9 - Cierre diario 'X'\n",
    " 2 - Abrir documento fiscal              a - Reporte diario por fechas\n",
    " 3 - Texto fiscal                        b - Reporte diario por zetas\n",
    " 4 - Venta de item                       c - Reporte cierre Z individual\n",
    " 5 - Subtotal                            M - Obtener nro. de Z según documento\n",
    " 6 - Pago/Cancel/Descuento\n",
    " 7 - Cerrar documento fiscal            * Documentos NO Fiscales\n",
    "                                         d - Abrir DNF\n",
    "                                         e - Impresión texto no fiscal\n",
    "                                         f - Cierre DNF\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Consulta                  * Comandos de Configuración\n",
    " k - Obtener memoria de trabajo          m - Cambio de fecha y hora\n",
    " n - Leer fecha y hora                   t - Carga configuración\n",
    " o - Leer datos de inicialización        u - Carga líneas domicilio fiscal\n",
    " p - Leer configuración                  v - Carga líneas de header\n",
    " q - Leer ivas                           w - Carga líneas de trailer\n",
    " y - Leer líneas domicilio fiscal        x - Carga datos adicionales comprador\n",
    " z - Leer líneas de encabezado           D - Cargar código de barras\n",
    " A - Leer líneas de cierre de documento  E - Carga de logotipo\n",
    " B - Leer datos adicionales comprador    F - Reset de logotipo\n",
    " C - Leer nro serie y nro de registro\n",
    " G - Leer características del equipo\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Auditoría Electrónica                 * Comandos Internos\n",
    " H - Obtener clave pública               / - Cambio de Velocidad\n",
    " I - Obtener rango de zetas por número   $ - Repite último comando\n",
    " J - Obtener primer bloque auditoría     # - Set de comandos del impresor\n",
    " K - Obtener sig. bloque de auditoría    R - Programar Secuencia\n",
    " L - Obtener nro. de secuencia de cinta  S - Fin/Ejecución Secuencia\n",
    "                                         T - Enviar ACK\n",
    "* Comandos Adicionales                   U - Protocolo Nuevo\n",
    " g - Cortar papel\n",
    " h - Avanzar papel\n",
    " i - Abrir cajón\n",
    " l - Cancelación\n",
    " ( - Primer bloque de log interno\n",
    " ) - Obtener sig. bloque log interno\n",
    " + - Versión del controlador\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3};

// ---- Status tables ----
const ESTADOVALOR StAuxLow[] = {
    {0x00, "Controlador fiscal no inicializado"},
    {0x01, "Inicio de jornada fiscal"},
    {0x02, "En jornada fiscal"},
    {0x03, "Un comprobante fiscal se encuentra abierto. Venta habilitada"},
    {0x04, "Comprobante fiscal abierto. Se acaba de imprimir un texto fiscal"},
    {0x05, "Esperando cierre de comprobante fiscal. Se realizó un cierre parcial"},
    {0x06, "Un comprobante no fiscal se encuentra abierto"},
    {0x07, "El controlador ha sido dado de baja o está presto a ser dado de baja"},
    {0x08, "Cinta de auditoría completa"},
    {0x09, "Esperando para dar de baja"},
    {0x0A, "Controlador fiscal dado de baja"},
    {0x0B, "Controlador fiscal bloqueado"},
    {0x0C, "Inicializando el controlador fiscal"},
    {0x0D, "Dando de baja el controlador fiscal"},
    {0x0E, "Cambiando categoría fiscal"},
    {0x0F, "Realizando cierre Z"},
    {0x10, "Cerrando un documento fiscal"},
    {0x11, "Cerrando un documento no fiscal"},
    {ESTADOVALOR_FIN, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal llena o dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    "Error en RTC",  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // bit 7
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
    nullptr,  // bit 0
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

const ESTADOVALOR StAux_IF[] = {
    {0, "Impresora lista para abrir un comprobante"},
    {1, "Comprobante fiscal en curso"},
    {2, "Documento no fiscal en curso"},
    {3, "Slip activo"},
    {4, "Mas de un día desde el último reporte Z"},
    {5, "Primeras líneas descriptivas de un comprobante fiscal impresas"},
    {8, "Equipo bloqueado a la espera de un cierre Z"},
    {10, "Error crítico. Error en BCC RAM"},
    {11, "Error crítico. Error en BCC ROM"},
    {12, "Error crítico. Error de formato de fecha en RAM"},
    {13, "Error crítico. Error de formato de datos al realizar una Z"},
    {ESTADOVALOR_FIN, nullptr},
};

// clang-format on

}  // namespace MR300VEV100
