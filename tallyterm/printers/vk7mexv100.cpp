// Model family VK7MEXV100: command set, menu pages and status tables.
#include "vk7mexv100.h"

#include "actions.h"

namespace VK7MEXV100 {

// clang-format off

const Formatos Form_65[] = {
    {"Número de línea ( 1~2 ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_67[] = {
    {"Número de línea ( 1~10 encabezamiento, 11~20 cola ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4D[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4E[] = {
    {"Número de Z Inicial : ", nullptr, nullptr},
    {"Número de Z Final   : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_41[] = {
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_43[] = {
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_45[] = {
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_49[] = {
    {"Texto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4A[] = {
    {"Texto : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_4B[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_71[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_62[] = {
    {"RFC del contribuyente : ", nullptr, nullptr},
    {"Número de registro : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_68[] = {
    {"", nullptr, ActionFecha},
    {"", nullptr, ActionHora},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_64[] = {
    {"Número de línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_66[] = {
    {"Número de línea ( 1~10 encabezamiento, 11~20 cola ) : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6A[] = {
    {"Comportamiento ante corte de energía :\n'P' .... Reimprime\nOtros .. No reimprime : ", nullptr, nullptr},
    {"Impresión de header/trailer en DNF Slip :\n'P' .... Imprime\nOtros .. No imprime : ", nullptr, nullptr},
    {"Longitud de línea en ticket (40-132 caracteres) : ", nullptr, nullptr},
    {"Longitud de línea en slip (40-132 caracteres) : ", nullptr, nullptr},
    {"Cantidad de líneas en slip o validación (60-120 líneas) : ", nullptr, nullptr},
    {"Pre-Impresión de header :\n'P' .... Imprime\n'N' .... No imprime : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6C[] = {
    {"", nullptr, ActionConfigIndiv},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_72[] = {
    {"Modelo de impresora : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_2A[] = {
    "Estado auxiliar",
    "Número de último comprobante fiscal",
    "Número de último comprobante de devolución",
    "Número de último documento no fiscal",
    nullptr,
};

const char* const Resp_63[] = {
    "RFC del contribuyente",
    "Número de registro",
    "Fecha de inicialización",
    "Número de serie",
    nullptr,
};

const char* const Resp_6E[] = {
    "Monto de ventas",
    "Monto de IVA",
    "Monto de devoluciones",
    "Monto de IVA de devoluciones",
    "Cantidad de comprobantes fiscales",
    "Cantidad de comprobantes de devolución",
    nullptr,
};

const char* const Resp_69[] = {
    "Fecha",
    "Hora",
    nullptr,
};

const char* const Resp_65[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_67[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_6B[] = {
    "Comportamiento ante corte de energía",
    "Impresión de header/trailer en DNF Slip",
    "Longitud de línea en ticket",
    "Longitud de línea en slip",
    "Cantidad de líneas en slip o validación",
    "Pre-Impresión de header",
    nullptr,
};

const char* const Resp_61[] = {
    "Cantidad de reportes Z disponibles",
    nullptr,
};

const char* const Resp_7F[] = {
    "Versión del programa",
    nullptr,
};

const char* const Resp_48[] = {
    "Número de reporte Z",
    nullptr,
};

const char* const Resp_42[] = {
    "Número de comprobante fiscal recién emitido",
    nullptr,
};

const char* const Resp_44[] = {
    "Número de comprobante de devolución recién emitido",
    nullptr,
};

const char* const Resp_4B[] = {
    "Vuelto o monto por saldar",
    nullptr,
};

const char* const Resp_73[] = {
    "Modelo de impresora",
    nullptr,
};


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Consulta de estado", nullptr, nullptr, Resp_2A},
    {"2",   0x63, "Leer datos de inicialización", nullptr, nullptr, Resp_63},
    {"3",   0x6E, "Leer memoria de trabajo", nullptr, nullptr, Resp_6E},
    {"4",   0x69, "Leer fecha y hora", nullptr, nullptr, Resp_69},
    {"5",   0x65, "Leer líneas nombre del contribuyente", Form_65, nullptr, Resp_65},
    {"6",   0x67, "Leer líneas de encabezamiento/cola", Form_67, nullptr, Resp_67},
    {"7",   0x6B, "Leer configuración", nullptr, nullptr, Resp_6B},
    {"8",   0x61, "Leer capacidad restante de la memoria fiscal", nullptr, nullptr, Resp_61},
    {"9",   0x7F, "Leer versión del programa", nullptr, nullptr, Resp_7F},
    {"a",   0x47, "Abrir reporte global diario", nullptr, nullptr, nullptr},
    {"b",   0x48, "Cerrar reporte global diario", nullptr, nullptr, Resp_48},
    {"c",   0x4D, "Reporte de memoria por fechas", Form_4D, nullptr, nullptr},
    {"d",   0x4E, "Reporte de memoria por número de Z", Form_4E, nullptr, nullptr},
    {"e",   0x41, "Abrir comprobante fiscal", Form_41, nullptr, nullptr},
    {"f",   0x42, "Cerrar comprobante fiscal", nullptr, nullptr, Resp_42},
    {"g",   0x43, "Abrir comprobante de devolución", Form_43, nullptr, nullptr},
    {"h",   0x44, "Cerrar comprobante de devolución", nullptr, nullptr, Resp_44},
    {"i",   0x45, "Abrir comprobante no fiscal", Form_45, nullptr, nullptr},
    {"j",   0x46, "Cerrar comprobante no fiscal", nullptr, nullptr, nullptr},
    {"k",   0x49, "Imprimir texto libre", Form_49, nullptr, nullptr},
    {"l",   0x4A, "Imprimir texto con monto", Form_4A, nullptr, nullptr},
    {"m",   0x4B, "Pago / Cambio", Form_4B, nullptr, Resp_4B},
    {"n",   0x4C, "Cancelar documento", nullptr, nullptr, nullptr},
    {"o",   0x71, "Avanzar papel", Form_71, nullptr, nullptr},
    {"p",   0x62, "Inicialización", Form_62, nullptr, nullptr},
    {"s",   0x6D, "Cargar memoria de trabajo", nullptr, nullptr, nullptr},
    {"t",   0x68, "Ingresar fecha y hora", Form_68, nullptr, nullptr},
    {"u",   0x64, "Programar líneas nombre del contribuyente", Form_64, nullptr, nullptr},
    {"v",   0x66, "Programar líneas de encabezamiento/cola", Form_66, nullptr, nullptr},
    {"w",   0x6A, "Configuración en bloque", Form_6A, nullptr, nullptr},
    {"x",   0x6C, "Configuración por parámetros", Form_6C, nullptr, nullptr},
    {"y",   0x72, "Cargar modelo de impresora", Form_72, nullptr, nullptr},
    {"z",   0x73, "Leer modelo de impresora", nullptr, nullptr, Resp_73},
    {"A",   0x74, "Abrir cajón", nullptr, nullptr, nullptr},
    {"B",   0x75, "Avance de página", nullptr, nullptr, nullptr},
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Comandos de Consulta                  * Documentos Fiscales\n",
    " 1 - Consulta de estado                  e - Abrir comprobante fiscal\n",
    " 2 - Leer datos de inicialización        f - Cerrar comprobante fiscal\n",
    " 3 - Leer memoria de trabajo             g - Abrir comprobante de devolución\n",
    " 4 - Leer fecha y hora                   h - Cerrar comprobante de devolución\n",
    " 5 - Leer líneas del contribuyente       l - Imprimir texto con monto\n",
    " 6 - Leer líneas de encabezamiento/cola  m - Pago / Cambio\n",
    " 7 - Leer configuración                  n - Cancelar documento\n",
    " 8 - Capacidad restante memoria fiscal\n",
    " 9 - Leer versión del programa          * Documentos NO Fiscales\n",
    "                                         i - Abrir comprobante no fiscal\n",
    "* Documentos de Auditoria                j - Cerrar comprobante no fiscal\n",
    " a - Abrir reporte global diario         k - Imprimir texto libre\n",
    " b - Cerrar reporte global diario\n",
    " c - Reporte de memoria por fechas      * Comandos Adicionales\n",
    " d - Reporte de memoria por número de Z  o - Avanzar papel\n",
    "                                         A - Abrir cajón\n",
    "                                         B - Avance de página\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos de Configuración\n",
    " p - Inicialización\n",
    " s - Cargar memoria de trabajo\n",
    " t - Ingresar fecha y hora\n",
    " u - Programar líneas del contribuyente\n",
    " v - Programar encabezamiento/cola\n",
    " w - Configuración en bloque\n",
    " x - Configuración por parámetros\n",
    " y - Cargar modelo de impresora\n",
    " z - Leer modelo de impresora\n",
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
    {'R', "Reset"},
    {'E', "En espera"},
    {'F', "En emisión de comprobante fiscal"},
    {'D', "En emisión de comprobante de devolución"},
    {'N', "En emisión de documento no fiscal"},
    {'Z', "En emisión de reporte global diario (Z)"},
    {'B', "Dispositivo Bloqueado"},
    {'L', "Memoria fiscal llena"},
    {ESTADOVALOR_FIN, nullptr},
};

const char* const ErrFiscal[16] = {
    "Error en chequeo de memoria fiscal",  // bit 0
    "Error en chequeo de memoria de trabajo",  // bit 1
    "Batería baja",  // bit 2
    "Comando desconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    "Dispositivo en modo fiscal",  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    "Comprobante fiscal abierto",  // bit 12
    "Documento abierto",  // bit 13
    nullptr,  // bit 14
    nullptr,  // bit 15
};

const char* const ErrPrinter[16] = {
    "Impresor desconocido",  // bit 0
    nullptr,  // bit 1
    "Error de Impresora",  // bit 2
    "Impresora Off-Line",  // bit 3
    "Falta papel de la tira de auditoría",  // bit 4
    "Falta Papel de documentos",  // bit 5
    nullptr,  // bit 6
    nullptr,  // bit 7
    "Tapa de impresora abierta",  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    "Cajón abierto",  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace VK7MEXV100
