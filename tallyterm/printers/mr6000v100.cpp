// Model family MR6000V100: command set, menu pages and status tables.
#include "mr6000v100.h"

namespace MR6000V100 {

// clang-format off

// The RG3561 set comes with the dialogs it needs (document-type picker, configuration,
// text attributes); until then the set is empty and the menu already lists its keys.

// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {nullptr, 0x00, nullptr, nullptr, nullptr, nullptr},
};

// ---- Menu pages ----
const char* Pagina1[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos Fiscales\n",
    " 1 - Status Fiscal                       c - Cierre de Documento Fiscal\n",
    " 2 - Apertura de Documento Fiscal        o - Anular item\n",
    " 3 - Impresión de Texto Fiscal           p - Consultar información aritmética\n",
    " 4 - Impresión de Item                   q - Cantidad de ivas/otros tributos\n",
    " 5 - Operación sobre último Item         M - Cancelación General\n",
    " 6 - Bonific/Recargo/Envases/Anticipo    P - Obtener info último error\n",
    " 7 - Ajuste/Bonif.General\n",
    " 9 - Otros tributos\n",
    " a - Subtotal\n",
    " b - Pago\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos de Auditoria               * Comandos de Configuración\n",
    " g - Cierre Diario Z                     aa - Carga de datos del cliente\n",
    " h - Cierre Diario X                     ab - Carga Info. Líneas de Remito\n",
    " i - Reporte de auditoría por fechas     ac - Reporte Líneas Número de Remito\n",
    " k - Reporte de auditoría por zetas      ad - Datos beneficiario de donación\n",
    " n - Capacidad de Cierres Z              ae - Datos transportista de remito\n",
    "                                         af - Generar Código de Barras\n",
    "* Documentos NO Fiscales                 ag - Carga Líneas de Recibo\n",
    " e - Impresión Texto NO Fiscal           ba - Programar configuración\n",
    "                                         bb - Leer configuración\n",
    "                                         bc - Cambio de Fecha y Hora\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos de Configuración\n",
    " bd - Leer Fecha y Hora                  bn - Reportar Z borrable\n",
    " be - Carga líneas de usuario por zona   ea - Cambio Fecha Inicio Actividades\n",
    " bf - Leer líneas de usuario por zona    eb - Cambio código de Ingresos Brutos\n",
    " bg - Carga Logotipo Cliente             ec - Cambio Responsabilidad IVA\n",
    " bh - Reset Logotipo Cliente             ed - Leer Datos de Inicialización\n",
    " bi - Setear parámetros ethernet\n",
    " bj - Obtener parámetros ethernet\n",
    " bk - Cargar config. servidor de mail\n",
    " bl - Leer config. servidor de mail\n",
    " bm - Marcar Zetas borrables\n",
    nullptr,
};
const char* Pagina4[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Auditoría Electrónica                 * Reportes Acumulados\n",
    " ca - Obtener primer bloque auditoría    da - Acumulados de una Zeta\n",
    " cb - Obtener sig. bloque de auditoría   db - Acumulados de memoria de trabajo\n",
    " cc - Obtener primer bloque documento    dc - Acumulados de un documento\n",
    " cd - Obtener sig. bloque de documento   dd - Siguiente información acumulados\n",
    " ce - Primer bloque de reporte AFIP\n",
    " cf - Siguiente bloque de reporte AFIP  * Comandos Adicionales\n",
    " cg - Rango de zetas según fechas        fa - Enviar documento por mail\n",
    " ch - Rango de fechas según zetas        fb - Copiar último documento\n",
    "                                         fc - Copiar documento\n",
    "                                         fd - Avance de N Líneas en Ticket\n",
    nullptr,
};
const char* Pagina5[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " fe - Avance de N Líneas en Auditoría    / - Cambio de Velocidad\n",
    " ff - Avance N Líneas Ticket/Auditoría   $ - Repite último comando\n",
    " fg - Apertura del cajón de dinero       # - Set de comandos del impresor\n",
    " fh - Primer bloque de log interno       R - Programar Secuencia\n",
    " fi - Próximo bloque de log interno      S - Fin/Ejecución Secuencia\n",
    " fj - Leer capacidades del impresor      T - Enviar ACK\n",
    " fk - Consultar última conexión          U - Protocolo Nuevo\n",
    " V - Envia Encuesta (STATPRN)\n",
    " + - Leer Versión del Controlador\n",
    nullptr,
};
const char** Menu[MAX_PAGES] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};

// ---- Status tables ----
const char* const ErrFiscal[16] = {
    "Error memoria fiscal",  // bit 0
    "Error memoria de trabajo",  // bit 1
    "Error memoria de auditoría",  // bit 2
    "Error general",  // bit 3
    "Error de parámetro",  // bit 4
    "Error de estado fiscal",  // bit 5
    "Error aritmético",  // bit 6
    "Memoria fiscal llena",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    "Memoria fiscal inicializada",  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    "Documento fiscal abierto",  // bit 12
    "Documento abierto",  // bit 13
    nullptr,  // bit 14
    "Error de ejecución",  // bit 15
};

const char* const ErrPrinter[16] = {
    "Impresor Ocupado",  // bit 0
    nullptr,  // bit 1
    "Error Mecánico de Impresor",  // bit 2
    "Impresor Off-Line",  // bit 3
    "Falta Papel Journal",  // bit 4
    "Falta Papel Receipt",  // bit 5
    nullptr,  // bit 6
    nullptr,  // bit 7
    "Tapa abierta",  // bit 8
    nullptr,  // bit 9
    nullptr,  // bit 10
    nullptr,  // bit 11
    nullptr,  // bit 12
    nullptr,  // bit 13
    nullptr,  // bit 14
    nullptr,  // bit 15
};

const TIPODOCUMENTO StDoc[] = {
    {FACTURA_A, "Factura A"},
    {NOTA_DE_DEBITO_A, "Nota de débito A"},
    {NOTA_DE_CREDITO_A, "Nota de crédito A"},
    {RECIBO_A, "Recibo A"},
    {FACTURA_B, "Factura B"},
    {NOTA_DE_DEBITO_B, "Nota de débito B"},
    {NOTA_DE_CREDITO_B, "Nota de crédito B"},
    {RECIBO_B, "Recibo B"},
    {FACTURA_C, "Factura C"},
    {NOTA_DE_DEBITO_C, "Nota de débito C"},
    {NOTA_DE_CREDITO_C, "Nota de crédito C"},
    {RECIBO_C, "Recibo C"},
    {FACTURA_M, "Factura M"},
    {NOTA_DE_DEBITO_M, "Nota de débito M"},
    {NOTA_DE_CREDITO_M, "Nota de crédito M"},
    {RECIBO_M, "Recibo M"},
    {TIQUE_FACTURA_A, "Tique Factura A"},
    {TIQUE_FACTURA_B, "Tique Factura B"},
    {TIQUE, "Tique"},
    {REMITO_R, "Remito R"},
    {TIQUE_NOTA_CREDITO, "Tique Nota de Crédito"},
    {TIQUE_FACTURA_C, "Tique Factura C"},
    {TIQUE_NOTA_CREDITO_A, "Tique Nota de Crédito A"},
    {TIQUE_NOTA_CREDITO_B, "Tique Nota de Crédito B"},
    {TIQUE_NOTA_CREDITO_C, "Tique Nota de Crédito C"},
    {TIQUE_NOTA_DEBITO_A, "Tique Nota de Débito A"},
    {TIQUE_NOTA_DEBITO_B, "Tique Nota de Débito B"},
    {TIQUE_NOTA_DEBITO_C, "Tique Nota de Débito C"},
    {TIQUE_FACTURA_M, "Tique Factura M"},
    {TIQUE_NOTA_CREDITO_M, "Tique Nota de Crédito M"},
    {TIQUE_NOTA_DEBITO_M, "Tique Nota de Débito M"},
    {INFORME_DIARIO_DE_CIERRE, "Informe Diario de Cierre"},
    {INFORME_DE_AUDITORIA, "Informe de Auditoria"},
    {REMITO_X, "Remito X"},
    {RECIBO_X, "Recibo X"},
    {PRESUPUESTO_X, "Presupuesto X"},
    {COMPROBANTE_DONACION, "Comprobante Donación"},
    {GENERICO, "No Fiscal Genérico"},
    {MENSAJE_CF, "Mensaje del controlador fiscal"},
    {DETALLE_DE_VENTAS, "Detalle de ventas"},
    {CAMBIO_FECHA_HORA, "Cambio de fecha/hora"},
    {CAMBIO_CATEGORIZACION_IVA, "Cambio categorización iva"},
    {CAMBIO_INSCRIPCION_ING_BRUTOS, "Cambio de inscripción de ingresos brutos"},
    {0, nullptr},
};

// clang-format on

}  // namespace MR6000V100
