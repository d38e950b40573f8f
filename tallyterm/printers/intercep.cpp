// The interception table and its lookup. The replacement forms and answer-name lists come
// first, grouped by opcode; the table at the end names them per identifier list.
#include "intercep.h"

#include "actions.h"
#include "actions_support.h"
#include "mr6000ar.h"
#include "utils.h"

namespace {

// A prompted field, optionally with an action that runs before the prompt; an action-only
// field; the end of a form.
constexpr Formatos Field(const char* prompt, ACTION action = nullptr) {
    return {prompt, nullptr, action};
}
constexpr Formatos ActionField(ACTION action) {
    return {"", nullptr, action};
}
constexpr Formatos kEnd{nullptr, nullptr, nullptr};

// ---------------------------------------------------------------------------------------------
// Prompts shared by several forms.
// ---------------------------------------------------------------------------------------------
constexpr const char* kEstacionTicketSlip =
    "Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ";
constexpr const char* kDisplay = "Identificador de Display : ";
constexpr const char* kCopias = "Cantidad de copias (0 a 4) : ";

// Fields of the general configuration (95h), in the order the printers take them.
constexpr const char* kCfgLimiteCF =
    "Límite de monto para datos del comprador (Consumidor Final) : ";
constexpr const char* kCfgLimiteTF = "Límite de monto para Ticket-Factura : ";
constexpr const char* kCfgIvaNoInscripto = "Porcentaje de IVA No Inscripto (XX.XX) : ";
constexpr const char* kCfgCopias =
    "Número de copias de documento :\n'0' .... No permite\n'1' .... Original\n'2' .... Duplicado\n"
    "'3' .... Triplicado\n'4' .... Cuadruplicado : ";
constexpr const char* kCfgCambio =
    "Impresión de CAMBIO $0.00 :\n'P' .... Imprime\nOtros .. No imprime : ";
constexpr const char* kCfgLeyendas =
    "Impresión de leyendas opcionales :\n'P' .... Imprime\nOtros .. No imprime : ";
constexpr const char* kCfgCorte =
    "Corte de Papel :\n'F' .... Corte Total\n'P' .... Parcial\n'N' .... No corta : ";
constexpr const char* kCfgMarco = "Impresión de marco :\n'P' .... Imprime\nOtros .. No imprime : ";
constexpr const char* kCfgReimpresion =
    "Re-Impresión de documentos cancelados :\n'P' .... Re-Imprime\nOtros .. No Re-Imprime : ";
constexpr const char* kCfgSaldo = "Descripción de pago para saldo (hasta 80 caracteres) : ";
constexpr const char* kCfgSonido = "Sonido :\n'P' .... Habilita\nOtros .. No habilita : ";
constexpr const char* kCfgAltoMA = "Alto de la hoja :\n'M' .... Reducido\n'A' .... A4 : ";
constexpr const char* kCfgAltoMAO =
    "Alto de la hoja :\n'M' .... Reducido\n'A' .... A4\n'O' .... Oficio : ";
constexpr const char* kCfgAltoCAO =
    "Alto de la hoja :\n'C' .... Carta\n'A' .... A4\n'O' .... Oficio : ";
constexpr const char* kCfgAlto7400 =
    "Alto de la hoja :\n'C' .... Carta\n'A' .... A4\n'a' .... A4 rotada\n'O' .... Oficio\n"
    "'o' .... Oficio rotada\n'U' .... Definida por el usuario : ";
constexpr const char* kCfgAncho = "Ancho de la hoja :\n'M' .... Reducido\n'N' .... Normal : ";
constexpr const char* kCfgEstacionXZ =
    "Estación de impresión del reporte X/Z :\n'T' .... Ticket\n'S' .... Slip : ";
constexpr const char* kCfgModo =
    "Modo de impresión :\n'M' .... Ticket + Tractor\n'A' .... Tractor : ";
constexpr const char* kCfgTalon =
    "Hoja de cheque con talón de inicio :\n'P' .... Habilita\nOtros .. No habilita : ";
constexpr const char* kCfgLote =
    "Impresión de cheques por lote :\n'P' .... Habilita\nOtros .. No habilita : ";
constexpr const char* kCfgDesborde =
    "Chequeo de desborde en el documento :\n'P' .... En todos los comandos\n"
    "Otros .. Sólo al cerrar : ";
constexpr const char* kCfgAuditoria =
    "Imprime en estación de auditoría :\n'P' .... Imprime\nOtros .. No imprime : ";

// ---------------------------------------------------------------------------------------------
// 95h  Carga Configuración General Completa
// ---------------------------------------------------------------------------------------------
// The fields every model takes first; then the sheet, cheque and check fields of its own.
#define CFG_COMMON                                                                          \
    Field(kCfgLimiteCF), Field(kCfgLimiteTF), Field(kCfgIvaNoInscripto), Field(kCfgCopias), \
        Field(kCfgCambio), Field(kCfgLeyendas), Field(kCfgCorte), Field(kCfgMarco),         \
        Field(kCfgReimpresion), Field(kCfgSaldo), Field(kCfgSonido)
#define CFG_SHEET Field(kCfgAncho), Field(kCfgEstacionXZ), Field(kCfgModo)

const Formatos kForm95_511[] = {CFG_COMMON, Field(kCfgAltoMA), kEnd};
const Formatos kForm95_513[] = {CFG_COMMON,       Field(kCfgAltoMA), CFG_SHEET,
                                Field(kCfgTalon), Field(kCfgLote),   kEnd};
const Formatos kForm95_7400[] = {CFG_COMMON,       Field(kCfgAlto7400), CFG_SHEET,
                                 Field(kCfgTalon), Field(kCfgLote),     kEnd};
const Formatos kForm95_690CAE[] = {CFG_COMMON, Field(kCfgAltoMAO), CFG_SHEET, Field(kCfgAuditoria),
                                   kEnd};
const Formatos kForm95_MQ46[] = {CFG_COMMON, Field(kCfgAltoCAO), Field(kCfgDesborde), kEnd};
const Formatos kForm95_3480[] = {CFG_COMMON, Field(kCfgAltoMA), Field(kCfgDesborde), kEnd};
#undef CFG_SHEET
#undef CFG_COMMON

// 96h  Reporte Configuración General Completa: the values of 95h, in its order.
#define CFG_NAMES_COMMON                                                                   \
    "Límite de monto para datos del comprador", "Límite de monto para Ticket-Factura",     \
        "Porcentaje de IVA No Inscripto", "Número de copias de documento",                 \
        "Impresión de CAMBIO $0.00", "Impresión de leyendas opcionales", "Corte de Papel", \
        "Impresión de marco", "Re-Impresión de documentos cancelados",                     \
        "Descripción de pago para saldo", "Sonido"

#define CFG_NAMES_SHEET                                                             \
    "Alto de la hoja", "Ancho de la hoja", "Estación de impresión del reporte X/Z", \
        "Modo de impresión"
#define CFG_NAMES_CHECKS "Chequeo de desborde en el documento", "Chequeo de tapa abierta"

const char* const kResp96_511[] = {CFG_NAMES_COMMON, "Alto de la hoja", nullptr};
const char* const kResp96_513[] = {CFG_NAMES_COMMON, CFG_NAMES_SHEET,
                                   "Hoja de cheque con talón de inicio",
                                   "Impresión de cheques por lote", nullptr};
const char* const kResp96_690[] = {CFG_NAMES_COMMON, CFG_NAMES_SHEET,
                                   "Imprime en estación de auditoría", nullptr};
const char* const kResp96_MQ46[] = {CFG_NAMES_COMMON, "Alto de la hoja",
                                    "Chequeo de desborde en el documento", nullptr};
const char* const kResp96_627[] = {CFG_NAMES_COMMON,
                                   CFG_NAMES_SHEET,
                                   CFG_NAMES_CHECKS,
                                   "Impresión ID de copias",
                                   "Usar color alternativo de impresión",
                                   nullptr};

// 96h and 66h of the 720 and 627 v2.01: the same values.
const char* const kRespConfig_720[] = {CFG_NAMES_COMMON, CFG_NAMES_SHEET, CFG_NAMES_CHECKS,
                                       nullptr};

// 66h  Leer Configuración de Controlador Fiscal
const char* const kResp66_Arg[] = {CFG_NAMES_COMMON, CFG_NAMES_SHEET, nullptr};
const char* const kResp66_260[] = {
    "Límite de monto para datos del comprador", "Límite de monto para Ticket-Factura",
    "Porcentaje de IVA No Inscripto",           "Impresión de CAMBIO $0.00",
    "Impresión de leyendas opcionales",         "Corte de Papel",
    "Descripción de pago para saldo",           "Re-Impresión de documentos cancelados",
    "Chequeo de desbordes en el documento",     nullptr};
const char* const kResp66_394[] = {"Límite de monto para datos del comprador",
                                   "Límite de monto para Ticket-Factura",
                                   "Porcentaje de IVA No Inscripto",
                                   "Impresión de CAMBIO $0.00",
                                   "Impresión de leyendas opcionales",
                                   "Corte de Papel",
                                   "Re-Impresión de documentos cancelados",
                                   "Chequeo de desbordes en el documento",
                                   nullptr};
const char* const kResp66_Panama[] = {"Tipo de corte del papel de facturas",
                                      "Calificador de precio de venta",
                                      "Calificador de formato de montos/cantid/porcentajes",
                                      "Cadena de caracteres del signo monetario",
                                      "Tipo de display",
                                      "Impresión de marco",
                                      "Impresión de ajuste por redondeo",
                                      "Aviso error RTC",
                                      nullptr};
const char* const kResp66_Venezuela[] = {"Tipo de corte del papel de facturas",
                                         "Calificador de precio de venta",
                                         "Calificador de formato de montos/cantid/porcentajes",
                                         "Cadena de caracteres del signo monetario",
                                         "Tipo de display",
                                         "Impresión de línea de RIF centrada",
                                         "Impresión de línea de Razon Social centrada",
                                         "Impresión de marco",
                                         "Aviso error RTC",
                                         nullptr};
#undef CFG_NAMES_CHECKS
#undef CFG_NAMES_SHEET
#undef CFG_NAMES_COMMON

// ---------------------------------------------------------------------------------------------
// 64h  Configuración Individual: one action field per dialog.
// ---------------------------------------------------------------------------------------------
#define ACTION_FORM(Name, Action) const Formatos Name[] = {ActionField(Action), kEnd};

ACTION_FORM(kForm64_511, ActionConfigIndiv_511)
ACTION_FORM(kForm64_513, ActionConfigIndiv_513)
ACTION_FORM(kForm64_7400, ActionConfigIndiv_7400)
ACTION_FORM(kForm64_690CAE, ActionConfigIndiv_690CAE)
ACTION_FORM(kForm64_260v302, ActionConfigIndiv_260v302)
ACTION_FORM(kForm64_MD720v203, ActionConfigIndiv_MD720v203)
ACTION_FORM(kForm64_MQ46, ActionConfigIndiv_MQ46)
ACTION_FORM(kForm64_3480, ActionConfigIndiv_3480)
ACTION_FORM(kForm64_394v201, ActionConfigIndiv_394v201)
ACTION_FORM(kForm64_MQ46FPA, ActionConfigIndiv_MQ46FPAv100)
ACTION_FORM(kForm64_MQ46VE, ActionConfigIndiv_MQ46VE_V100)
ACTION_FORM(kForm64_627v201, M627V201::ActionConfigIndiv)

// 74h  Programar configuración de hoja del usuario
ACTION_FORM(kForm74_7400, ActionSetConfigPage_7400)
ACTION_FORM(kForm74_MQ46, ActionSetConfigPage_MQ46)
#undef ACTION_FORM

// 75h  Leer configuración de hoja del usuario
const Formatos kForm75_7400[] = {
    Field("Configuración a leer :\n'F' ..... Logo de fondo de hoja\n'H' ..... Hoja de usuario\n"
          "'A' ..... Autoeyección : "),
    kEnd};
const char* const kResp75_7400[] = {"Items programados", nullptr};

// ---------------------------------------------------------------------------------------------
// Items and documents
// ---------------------------------------------------------------------------------------------
// 42h  Impresión de Item, with the product code of the newer firmware.
const Formatos kForm42_Arg[] = {
    Field("Descripción : "),
    Field("Cantidad (XXX.XXXXXXXXXX) : "),
    Field("Monto (XXXXXX.XXXX) : "),
    Field("Tasa de IVA (XX.XX) : "),
    Field("Operación \n'm' ..... Negativa\n'M' ..... Positiva : "),
    Field("Coeficiente de Impuestos Internos :\n"
          "0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n"
          "[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n"
          "[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
          "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : "),
    Field(kDisplay),
    Field("Monto \n'T' ..... Total\nOtro: Base Imponible : "),
    Field("Código de producto : "),
    kEnd};

// 42h  Venta de item (Panamá)
const Formatos kForm42_Panama[] = {
    Field("Descripción : "),
    Field("Cantidad (XXXX.XXX) : "),
    Field("Precio unitario (XXXXXX.XX) : "),
    ActionField(M60880PAV100::Action_TasaIva),
    Field("Calificador de la operación :\n'M' ..... Suma de ítem\n'm' ..... Anulación de ítem\n"
          "'R' ..... Bonificación\n'r' ..... Anulación de bonificación : "),
    Field("Código de producto : "),
    kEnd};

// 82h  Item Remito / Orden Salida
const Formatos kForm82_Ext[] = {Field("Descripción : "), Field("Cantidad (XXX.XXXXXXXXXX) : "),
                                Field(kDisplay), Field("Código de producto : "), kEnd};

// 80h  Apertura de Documento NO Fiscal Homologado
const Formatos kForm80_Slip[] = {
    Field(
        "Tipo de documento a abrir :\n'R' ..... Nota de crédito A\n'S' ..... Nota de crédito B/C\n"
        "'r' ..... Remito\n's' ..... Orden de salida\n't' ..... Resumen de cuenta\n"
        "'U' ..... Cargo a la habitación\n'u' ..... Cotización\n'x' ..... Recibo X : "),
    Field(kEstacionTicketSlip), Field("Identificación del documento : "), kEnd};
const Formatos kForm80_260v302[] = {
    Field(
        "Tipo de documento a abrir :\n'R' ..... Nota de crédito A\n'S' ..... Nota de crédito B/C\n"
        "'x' ..... Recibo X : "),
    Field("Identificación del documento : "), kEnd};
const Formatos kForm80_260v403[] = {
    Field(
        "Tipo de documento a abrir :\n'R' ..... Nota de crédito A\n'S' ..... Nota de crédito B/C\n"
        "'x' ..... Recibo X\n'<' ..... Pagaré\n',' ..... Presupuesto\n"
        "'-' ..... Comprobante de entrega : "),
    Field("Identificación del documento : "), kEnd};

// 85h  Impresión de texto en DNFH
const Formatos kForm85_Dnfh[] = {Field("Número de campo : "), Field("Texto : "),
                                 Field("Cantidad de repeticiones (0 a 99) : "), kEnd};

// 86h  Impresión de firma en DNFH
const Formatos kForm86_720[] = {Field("Texto de aclaración de la firma : "), kEnd};

// 62h  Carga de datos del cliente
constexpr const char* kClienteNombre = "Nombre ó Razón Social : ";
constexpr const char* kClienteDocumento = "C.U.I.T. ó Documento : ";
constexpr const char* kClienteCalificador =
    "Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n"
    "'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n"
    "' ' .... Documento no especificado : ";
const Formatos kForm62_Ext[] = {
    Field(kClienteNombre),
    Field(kClienteDocumento),
    Field(
        "Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'N' .... No Inscripto\n"
        "'E' .... Exento\n'B' .... Bienes de Uso\n'C' .... Consumidor Final\n"
        "'M' .... Responsable Monotributo\n'A' .... No Responsable \n'T' .... No Categorizado : "),
    Field(kClienteCalificador),
    Field("Domicilio Comercial (40 caracteres) : "),
    kEnd};
const Formatos kForm62_Social[] = {
    Field(kClienteNombre),
    Field(kClienteDocumento),
    Field("Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'N' .... No Inscripto\n"
          "'E' .... Exento\n'B' .... Bienes de Uso\n'C' .... Consumidor Final\n"
          "'M' .... Responsable Monotributo\n'A' .... No Responsable \n'T' .... No Categorizado\n"
          "'S' .... Monotributista Social\n'V' .... Pequeño Contribuyente Eventual\n"
          "'W' .... Pequeño Contribuyente Eventual Social : "),
    Field(kClienteCalificador),
    Field("Domicilio Comercial (50 caracteres) : "),
    kEnd};

// 63h  Cambio Responsabilidad IVA
const Formatos kForm63_Ext[] = {
    Field("Nueva responsabilidad frente al IVA :\n'I' .... Inscripto\n'E' .... Exento\n"
          "'M' .... Responsable Monotributo\n'A' .... No Responsable\n"
          "'S' .... Monotributista Social : "),
    kEnd};

// 6Ah, 6Bh, 6Ch  Voucher de tarjeta de crédito
const Formatos kForm6A_Voucher[] = {
    Field("Nombre de cliente : "),
    Field("Nombre de tarjeta : "),
    Field("Calificador de la operación : \n'C' .... Compra\n'V' .... Anulación de la compra\n"
          "'D' .... Devolución\n'A' .... Anulación de la devolución : "),
    Field("Número de la tarjeta : "),
    Field("Fecha de vencimiento de tarjeta (AAMM): "),
    Field("Tipo de tarjeta :\n'D' .... Débito\n'C' .... Crédito : "),
    Field("\nCantidad de Cuotas : "),
    kEnd};
const Formatos kForm6B_Voucher[] = {
    Field("Código del comercio : "),
    Field("Número de terminal : "),
    Field("Número de lote : "),
    Field("Número de cupón : "),
    Field("Tipo de ingreso de datos :\n'*' .... Manual\n' ' .... Banda : "),
    Field("Operación :\n'N' .... OnLine\n'F' .... OffLine : "),
    Field("Número de autorización : "),
    Field("Importe de la operación : "),
    Field("Número del comprobante fiscal : "),
    Field("Vendedor : "),
    kEnd};
const Formatos kForm6C_Voucher[] = {
    Field("Cantidad de Copias (1 a 3) : "),
    Field("Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : "), kEnd};

// 4Ah  Cierre de Documento NO Fiscal, 45h  Cierre de Documento Fiscal, 81h  Cierre Documento NO
// Fiscal Homologado: the copies to print.
const Formatos kFormCopias[] = {Field(kCopias), kEnd};
const Formatos kForm4A_Panama[] = {
    Field("Corte de papel al cerrar :\n'C' ..... Corta\nOtros ... No corta : "), kEnd};

const char* const kResp45_Arg[] = {"Número de documento fiscal recién emitido",
                                   "Cantidad de páginas impresas", nullptr};
const char* const kResp81_Arg[] = {"Número de documento no fiscal homologado recién emitido",
                                   "Cantidad de páginas impresas", nullptr};
const Formatos kForm45_Panama[] = {
    Field("Corte de papel al cerrar :\n'C' ..... Corta\nOtros ... No corta : "),
    Field("Texto de pie del documento (opcional) : "), kEnd};

// 78h  Cambio fecha de inicio de actividades
const Formatos kForm78_Fecha[] = {Field("Fecha de inicio de actividades (AAMMDD) : "), kEnd};

// 90h  Carga Logotipo Cliente, 91h  Reset Logotipo Cliente (7400: ticket and sheet logos)
const Formatos kForm90_7400[] = {
    Field("Destino del logotipo :\n'T' ..... Ticket\n'H' ..... Hoja : "),
    Field("Indicador de línea :\n'I' ..... Primera línea\n'M' ..... Línea intermedia\n"
          "'F' ..... Última línea : "),
    Field("Datos de la línea (en hexadecimal) : "), kEnd};
const Formatos kForm91_7400[] = {Field("Logotipo a borrar :\n'T' ..... Ticket\n'H' ..... Hoja : "),
                                 kEnd};

// 93h  Carga Información Líneas de Remito
const Formatos kForm93_Ext[] = {Field("Línea ( 1~3 ) : "),
                                Field("Número de remito u otro comprobante : "), kEnd};

// 97h  Carga Líneas de Recibo
const Formatos kForm97_260[] = {Field("Línea ( 1~3 ) : "), Field("Texto de Línea : "), kEnd};

// 5Ah  Generar Código de Barras
const Formatos kForm5A_Ext[] = {
    Field("Tipo de código :\n'1' ..... EAN 13\n'2' ..... EAN 8\n'3' ..... UPCA\n"
          "'4' ..... ITS 2 de 5\n'5' ..... Code 39\n'6' ..... Code 128 : "),
    Field("Datos del código : "),
    Field("Impresión de los números :\n'N' ..... Imprime\nOtros ... No imprime : "),
    Field(
        "Momento de la impresión :\n'P' ..... Imprime ahora\nOtros ... Al cerrar el documento : "),
    kEnd};

// 5Dh  Programar Línea de Encabezado ó Cierre, 5Fh  Programar Línea Nombre de Fantasía
const Formatos kForm5D_Ext[] = {Field("Línea ( 1~10 Encabezado, 11~20 Cierre ) : "),
                                Field("Texto de Línea : ", ActionProgText), kEnd};
const Formatos kForm5D_260[] = {Field("Línea ( 1~10 Encabezado, 11~14 Cierre ) : "),
                                Field("Texto de Línea : ", ActionProgText), kEnd};
const Formatos kForm5F_Ext[] = {Field("Línea ( 1~3 ) : "),
                                Field("Texto de Línea : ", ActionProgText), kEnd};

// 44h  Pago
const Formatos kForm44_Ext[] = {
    Field("Texto : "),
    Field("Monto pagado (XXXXXX.XX) : "),
    Field("Calificador de la operación :\n'C' ..... Cancelación\n'T' ..... Pago\n"
          "'R' ..... Devolución de pago\n't' ..... Anulación de pago : "),
    Field(kDisplay),
    Field("Descripción adicional de la forma de pago : "),
    kEnd};

// 70h  Comenzar Envío de Información de IVA, 71h  Envío de Siguiente Información de IVA
const Formatos kForm70_Ext[] = {Field("Información a enviar :\n'D' ..... Del documento en "
                                      "curso\n'Z' ..... Del último cierre Z : "),
                                kEnd};
const char* const kRespIva[] = {"Tasa de IVA",           "Monto neto gravado",
                                "Monto de IVA",          "Monto de impuestos internos",
                                "Monto de percepciones", nullptr};

// ---------------------------------------------------------------------------------------------
// Answer names of the Argentine reports and queries
// ---------------------------------------------------------------------------------------------
const char* const kResp43_Arg[] = {"Cantidad de ítems vendidos",
                                   "Monto de venta",
                                   "Monto de IVA",
                                   "Monto pagado",
                                   "Monto de IVA no inscripto",
                                   "Monto de impuestos internos",
                                   "Monto de percepciones",
                                   nullptr};
const char* const kResp7E_Cai[] = {"Número de CAI", "Fecha de vencimiento del CAI", nullptr};
const char* const kResp73_Arg[] = {"Número de C.U.I.T.",
                                   "Número de serie del controlador",
                                   "Fecha de inicialización",
                                   "Número de punto de venta",
                                   "Fecha de inicio de actividades",
                                   "Número de Ingresos Brutos",
                                   "Responsabilidad frente al IVA",
                                   nullptr};
const char* const kResp73_Caba[] = {
    "Número de C.U.I.T.",       "Número de serie del controlador", "Fecha de inicialización",
    "Número de punto de venta", "Responsabilidad frente al IVA",   nullptr};
const char* const kResp67_Arg[] = {"Cantidad de documentos cancelados",
                                   "Cantidad de documentos no fiscales",
                                   "Cantidad de documentos no fiscales homologados",
                                   "Cantidad de documentos B/C emitidos",
                                   "Cantidad de documentos A emitidos",
                                   "Número de último documento B/C",
                                   "Monto de ventas",
                                   "Monto de IVA",
                                   "Monto de impuestos internos",
                                   "Monto de percepciones",
                                   "Monto de IVA no inscripto",
                                   "Número de último documento A",
                                   "Monto de notas de crédito",
                                   "Monto de IVA de notas de crédito",
                                   nullptr};
const char* const kResp39_Arg[] = {"Número de cierre Z",
                                   "Cantidad de documentos cancelados",
                                   "Cantidad de documentos no fiscales homologados",
                                   "Cantidad de documentos no fiscales",
                                   "Cantidad de documentos B/C emitidos",
                                   "Cantidad de documentos A emitidos",
                                   "Número de último documento B/C",
                                   "Monto de ventas",
                                   "Monto de IVA",
                                   "Monto de impuestos internos",
                                   "Monto de percepciones",
                                   "Monto de IVA no inscripto",
                                   "Número de último documento A",
                                   "Monto de notas de crédito",
                                   "Monto de IVA de notas de crédito",
                                   "Número de última nota de crédito B/C",
                                   "Número de última nota de crédito A",
                                   nullptr};
const char* const kResp3C_Arg[] = {"Fecha del cierre Z",
                                   "Número de cierre Z",
                                   "Número de último documento B/C",
                                   "Número de último documento A",
                                   "Monto de ventas",
                                   "Monto de IVA",
                                   "Monto de impuestos internos",
                                   "Monto de percepciones",
                                   "Monto de IVA no inscripto",
                                   "Monto de notas de crédito",
                                   "Monto de IVA de notas de crédito",
                                   nullptr};
const char* const kResp2B_MQ46[] = {"Estado del mecanismo impresor",
                                    "Estado de los sensores de papel", "Estado de la tapa",
                                    "Versión del firmware del mecanismo", nullptr};

// RG3561 (identifier 68): its own configuration dialogs, and the item operations
const Formatos kFormAD_7300[] = {ActionField(M7300V100::ActionSetConfig), kEnd};
const Formatos kFormAE_7300[] = {ActionField(M7300V100::ActionGetConfig), kEnd};
const char* const kResp_Indice[] = {"Indice dentro del documento actual", nullptr};
const char* const kResp54_7300[] = {"Indice dentro del documento actual",
                                    "Cantidad de IVAs afectados en la operación", nullptr};

// ---------------------------------------------------------------------------------------------
// Chile (identifier 13): the protocol of its own family
// ---------------------------------------------------------------------------------------------
const Formatos kForm46_Chile[] = {Field("Número de caja (1 a 999) : "), Field(kEstacionTicketSlip),
                                  kEnd};
const Formatos kForm4E_Chile[] = {Field(kEstacionTicketSlip), kEnd};
const Formatos kFormCierreDiario_Chile[] = {
    Field("Impresión del reporte :\n'P' ..... Imprime\nOtros ... Sólo informa los totales : "),
    kEnd};
const char* const kResp49_Chile[] = {"Número de serie", "Fecha de inicialización", nullptr};
const char* const kResp42_Chile[] = {"Fecha de baja", "Número de último cierre Z", nullptr};
const char* const kResp53_Chile[] = {"Número de última boleta",
                                     "Estado auxiliar del controlador fiscal",
                                     "Número de zeta",
                                     "Total del día",
                                     "Gran total",
                                     "Número de caja",
                                     "Número de serie",
                                     nullptr};
const char* const kResp46_Chile[] = {"Número de boleta abierta", nullptr};
const char* const kResp47_Chile[] = {"Número de boleta emitida", "Total de la boleta", nullptr};
const char* const kResp4E_Chile[] = {"Número de documento no fiscal abierto", nullptr};
const char* const kResp4D_Chile[] = {"Número de documento no fiscal emitido", nullptr};
const char* const kResp50_Chile[] = {"Líneas disponibles en el documento", nullptr};
const char* const kResp43_Chile[] = {"Cantidad de cortes realizados", nullptr};
const char* const kResp41_Chile[] = {"Líneas avanzadas", nullptr};
const char* const kResp44_Chile[] = {"Estado del cajón", nullptr};
const char* const kResp54_Chile[] = {"Interlineado en uso", nullptr};
const char* const kRespCierreDiario_Chile[] = {"Número de reporte",
                                               "Cantidad de boletas emitidas",
                                               "Cantidad de documentos no fiscales",
                                               "Número de primera boleta",
                                               "Número de última boleta",
                                               "Total del día",
                                               "Gran total",
                                               nullptr};

// ---------------------------------------------------------------------------------------------
// Panamá (identifiers 51, 52, 54, 58, 65)
// ---------------------------------------------------------------------------------------------
const Formatos kForm43_Panama[] = {
    Field("Impresión del subtotal :\n'P' ..... Imprime\nOtros ... No imprime : "), Field(kDisplay),
    kEnd};
const Formatos kForm3D_Panama[] = {
    Field("Tipo de documento :\n'F' ..... Factura\n'D' ..... Nota de débito\n"
          "'C' ..... Nota de crédito\n'N' ..... Documento no fiscal : "),
    Field("Número de documento : "), kEnd};
const Formatos kFormA2_Panama[] = {Field("Número de Z inicial : "), Field("Número de Z final : "),
                                   kEnd};
const char* const kResp39_Panama[] = {"Número de reporte Z",
                                      "Cantidad de facturas emitidas",
                                      "Cantidad de notas de débito emitidas",
                                      "Cantidad de notas de crédito emitidas",
                                      "Cantidad de documentos no fiscales emitidos",
                                      "Monto de ventas",
                                      "Monto de impuestos",
                                      nullptr};
const char* const kResp67_Panama[] = {"Cantidad de facturas emitidas",
                                      "Cantidad de notas de débito emitidas",
                                      "Cantidad de notas de crédito emitidas",
                                      "Cantidad de documentos no fiscales emitidos",
                                      "Monto de ventas exentas",
                                      "Monto de ventas gravadas",
                                      "Monto de impuestos",
                                      nullptr};
const char* const kResp3C_Panama[] = {"Fecha del reporte Z", "Número de reporte Z",
                                      "Monto de ventas", "Monto de impuestos", nullptr};

// ---------------------------------------------------------------------------------------------
// Identifier lists
// ---------------------------------------------------------------------------------------------
constexpr int kIds_5_6[] = {5, 6, 0};
constexpr int kIds_12_7_6_5[] = {12, 7, 6, 5, 0};
constexpr int kIds_12_7_6_10_17[] = {12, 7, 6, 10, 17, 0};
constexpr int kIds_7[] = {7, 0};
constexpr int kIds_12_7[] = {12, 7, 0};
constexpr int kIds_12_7_10_17[] = {12, 7, 10, 17, 0};
constexpr int kIds_12[] = {12, 0};
constexpr int kIds_13[] = {13, 0};
constexpr int kIds_10[] = {10, 0};
constexpr int kIds_17[] = {17, 0};
constexpr int kIds_18[] = {18, 0};
constexpr int kIds_19[] = {19, 0};
constexpr int kIds_20[] = {20, 0};
constexpr int kIds_540[] = {22, 26, 28, 42, 27, 0};
constexpr int kIds_20_540[] = {20, 22, 26, 28, 42, 27, 0};
constexpr int kIds_720[] = {24, 31, 37, 0};
constexpr int kIds_32[] = {32, 0};
constexpr int kIds_39[] = {39, 0};
constexpr int kIds_39_32[] = {39, 32, 0};
constexpr int kIds_39_32_30[] = {39, 32, 30, 0};
constexpr int kIds_Caba[] = {33, 46, 61, 62, 63, 0};
constexpr int kIds_34[] = {34, 0};
constexpr int kIds_MQ46_560[] = {35, 43, 48, 36, 59, 0};
constexpr int kIds_MQ46[] = {35, 43, 48, 0};
constexpr int kIds_44[] = {44, 0};
constexpr int kIds_49_40[] = {49, 40, 0};
constexpr int kIds_50[] = {50, 0};
constexpr int kIds_51_54_52[] = {51, 54, 52, 0};
constexpr int kIds_56_55[] = {56, 55, 0};
constexpr int kIds_58_65[] = {58, 65, 0};
constexpr int kIds_60[] = {60, 0};
constexpr int kIds_68[] = {68, 0};

}  // namespace

// Entries that act for their models, by identifier list, in table order.
const CMDINTERCEPT CmdIntercepted[] = {
    // 511, 512
    {0x95, kIds_5_6, kForm95_511, nullptr},
    {0x96, kIds_5_6, nullptr, kResp96_511},
    {0x64, kIds_5_6, kForm64_511, nullptr},
    // 7400, 513, 512, 511
    {0x82, kIds_12_7_6_5, kForm82_Ext, nullptr},
    {0x42, kIds_12_7_6_5, kForm42_Arg, nullptr},
    {0x43, kIds_12_7_6_5, nullptr, kResp43_Arg},
    // 7400, 513, 512, 690, 690v201
    {0x80, kIds_12_7_6_10_17, kForm80_Slip, nullptr},
    {0x85, kIds_12_7_6_10_17, kForm85_Dnfh, nullptr},
    {0x62, kIds_12_7_6_10_17, kForm62_Ext, nullptr},
    {0x6A, kIds_12_7_6_10_17, kForm6A_Voucher, nullptr},
    {0x6B, kIds_12_7_6_10_17, kForm6B_Voucher, nullptr},
    {0x6C, kIds_12_7_6_10_17, kForm6C_Voucher, nullptr},
    // 513
    {0x95, kIds_7, kForm95_513, nullptr},
    {0x64, kIds_7, kForm64_513, nullptr},
    // 7400, 513
    {0x96, kIds_12_7, nullptr, kResp96_513},
    {0x4A, kIds_12_7, kFormCopias, nullptr},
    // 7400, 513, 690, 690v201
    {0x78, kIds_12_7_10_17, kForm78_Fecha, nullptr},
    // 7400
    {0x95, kIds_12, kForm95_7400, nullptr},
    {0x64, kIds_12, kForm64_7400, nullptr},
    {0x74, kIds_12, kForm74_7400, nullptr},
    {0x75, kIds_12, kForm75_7400, kResp75_7400},
    {0x90, kIds_12, kForm90_7400, nullptr},
    {0x91, kIds_12, kForm91_7400, nullptr},
    // 690C (Chile)
    {0x49, kIds_13, nullptr, kResp49_Chile},
    {0x42, kIds_13, nullptr, kResp42_Chile},
    {0x53, kIds_13, nullptr, kResp53_Chile},
    {0x46, kIds_13, kForm46_Chile, kResp46_Chile},
    {0x47, kIds_13, nullptr, kResp47_Chile},
    {0x4E, kIds_13, kForm4E_Chile, kResp4E_Chile},
    {0x4D, kIds_13, nullptr, kResp4D_Chile},
    {0x50, kIds_13, nullptr, kResp50_Chile},
    {0x43, kIds_13, nullptr, kResp43_Chile},
    {0x41, kIds_13, nullptr, kResp41_Chile},
    {0x44, kIds_13, nullptr, kResp44_Chile},
    {0x58, kIds_13, kFormCierreDiario_Chile, kRespCierreDiario_Chile},
    {0x5A, kIds_13, kFormCierreDiario_Chile, kRespCierreDiario_Chile},
    {0x54, kIds_13, nullptr, kResp54_Chile},
    // 690
    {0x45, kIds_10, kFormCopias, kResp45_Arg},
    {0x81, kIds_10, kFormCopias, kResp81_Arg},
    // 690v201
    {0x45, kIds_17, kFormCopias, kResp45_Arg},
    {0x81, kIds_17, kFormCopias, kResp81_Arg},
    // 690cae
    {0x73, kIds_18, nullptr, kResp73_Arg},
    {0x95, kIds_18, kForm95_690CAE, nullptr},
    {0x64, kIds_18, kForm64_690CAE, nullptr},
    {0x96, kIds_18, nullptr, kResp96_690},
    // MQ-3F v2.01
    {0x82, kIds_19, kForm82_Ext, nullptr},
    {0x42, kIds_19, kForm42_Arg, nullptr},
    {0x43, kIds_19, nullptr, kResp43_Arg},
    {0x62, kIds_19, kForm62_Ext, nullptr},
    {0x6A, kIds_19, kForm6A_Voucher, nullptr},
    {0x6B, kIds_19, kForm6B_Voucher, nullptr},
    {0x6C, kIds_19, kForm6C_Voucher, nullptr},
    {0x85, kIds_19, kForm85_Dnfh, nullptr},
    {0x80, kIds_19, kForm80_Slip, nullptr},
    {0x45, kIds_19, kFormCopias, kResp45_Arg},
    {0x4A, kIds_19, kFormCopias, nullptr},
    {0x81, kIds_19, kFormCopias, kResp81_Arg},
    {0x78, kIds_19, kForm78_Fecha, nullptr},
    {0x7E, kIds_19, nullptr, kResp7E_Cai},
    // 512v201
    {0x62, kIds_20, kForm62_Ext, nullptr},
    {0x43, kIds_20, nullptr, kResp43_Arg},
    {0x96, kIds_20, nullptr, kResp96_511},
    // 540 and MQ-4F
    {0x62, kIds_540, kForm62_Social, nullptr},
    {0x63, kIds_540, kForm63_Ext, nullptr},
    {0x43, kIds_540, nullptr, kResp43_Arg},
    {0x66, kIds_540, nullptr, kResp66_Arg},
    {0x96, kIds_540, nullptr, kResp96_511},
    {0x67, kIds_540, nullptr, kResp67_Arg},
    {0x39, kIds_540, nullptr, kResp39_Arg},
    {0x3C, kIds_540, nullptr, kResp3C_Arg},
    {0x70, kIds_540, nullptr, kRespIva},
    {0x71, kIds_540, nullptr, kRespIva},
    // 512v201, 540 and MQ-4F
    {0x82, kIds_20_540, kForm82_Ext, nullptr},
    {0x42, kIds_20_540, kForm42_Arg, nullptr},
    {0x95, kIds_20_540, kForm95_511, nullptr},
    {0x64, kIds_20_540, kForm64_511, nullptr},
    {0x6A, kIds_20_540, kForm6A_Voucher, nullptr},
    {0x6B, kIds_20_540, kForm6B_Voucher, nullptr},
    {0x6C, kIds_20_540, kForm6C_Voucher, nullptr},
    {0x85, kIds_20_540, kForm85_Dnfh, nullptr},
    {0x4A, kIds_20_540, kFormCopias, nullptr},
    {0x45, kIds_20_540, kFormCopias, kResp45_Arg},
    {0x81, kIds_20_540, kFormCopias, kResp81_Arg},
    {0x78, kIds_20_540, kForm78_Fecha, nullptr},
    {0x7E, kIds_20_540, nullptr, kResp7E_Cai},
    {0x80, kIds_20_540, kForm80_Slip, nullptr},
    // 720
    {0x62, kIds_720, kForm62_Social, nullptr},
    {0x63, kIds_720, kForm63_Ext, nullptr},
    {0x80, kIds_720, kForm80_Slip, nullptr},
    {0x85, kIds_720, kForm85_Dnfh, nullptr},
    {0x81, kIds_720, kFormCopias, kResp81_Arg},
    {0x6A, kIds_720, kForm6A_Voucher, nullptr},
    {0x6B, kIds_720, kForm6B_Voucher, nullptr},
    {0x6C, kIds_720, kForm6C_Voucher, nullptr},
    {0x78, kIds_720, kForm78_Fecha, nullptr},
    {0x45, kIds_720, kFormCopias, kResp45_Arg},
    {0x7E, kIds_720, nullptr, kResp7E_Cai},
    {0x43, kIds_720, nullptr, kResp43_Arg},
    {0x66, kIds_720, nullptr, kRespConfig_720},
    {0x96, kIds_720, nullptr, kRespConfig_720},
    {0x67, kIds_720, nullptr, kResp67_Arg},
    {0x39, kIds_720, nullptr, kResp39_Arg},
    {0x3C, kIds_720, nullptr, kResp3C_Arg},
    {0x70, kIds_720, nullptr, kRespIva},
    {0x71, kIds_720, nullptr, kRespIva},
    // 260 v3.02
    {0x80, kIds_32, kForm80_260v302, nullptr},
    // 260 v4.03
    {0x80, kIds_39, kForm80_260v403, nullptr},
    // 260 v4.03, v3.02
    {0x97, kIds_39_32, kForm97_260, nullptr},
    {0x85, kIds_39_32, kForm85_Dnfh, nullptr},
    // 260 v4.03, v3.02, VK8 v2.01
    {0x5F, kIds_39_32_30, kForm5F_Ext, nullptr},
    {0x5D, kIds_39_32_30, kForm5D_260, nullptr},
    {0x64, kIds_39_32_30, kForm64_260v302, nullptr},
    {0x5A, kIds_39_32_30, kForm5A_Ext, nullptr},
    {0x70, kIds_39_32_30, kForm70_Ext, nullptr},
    {0x44, kIds_39_32_30, kForm44_Ext, nullptr},
    {0x66, kIds_39_32_30, nullptr, kResp66_260},
    {0x39, kIds_39_32_30, nullptr, kResp39_Arg},
    {0x67, kIds_39_32_30, nullptr, kResp67_Arg},
    // Ciudad Autónoma Buenos Aires
    {0x73, kIds_Caba, nullptr, kResp73_Caba},
    // 720 v2.03
    {0x93, kIds_34, kForm93_Ext, nullptr},
    {0x5A, kIds_34, kForm5A_Ext, nullptr},
    {0x5D, kIds_34, kForm5D_Ext, nullptr},
    {0x5F, kIds_34, kForm5F_Ext, nullptr},
    {0x44, kIds_34, kForm44_Ext, nullptr},
    {0x64, kIds_34, kForm64_MD720v203, nullptr},
    {0x6A, kIds_34, kForm6A_Voucher, nullptr},
    {0x6B, kIds_34, kForm6B_Voucher, nullptr},
    {0x6C, kIds_34, kForm6C_Voucher, nullptr},
    {0x85, kIds_34, kForm85_Dnfh, nullptr},
    {0x45, kIds_34, kFormCopias, kResp45_Arg},
    {0x81, kIds_34, kFormCopias, kResp81_Arg},
    {0x78, kIds_34, kForm78_Fecha, nullptr},
    {0x7E, kIds_34, nullptr, kResp7E_Cai},
    {0x80, kIds_34, kForm80_Slip, nullptr},
    {0x62, kIds_34, kForm62_Social, nullptr},
    {0x63, kIds_34, kForm63_Ext, nullptr},
    {0x43, kIds_34, nullptr, kResp43_Arg},
    {0x66, kIds_34, nullptr, kRespConfig_720},
    {0x96, kIds_34, nullptr, kRespConfig_720},
    {0x67, kIds_34, nullptr, kResp67_Arg},
    {0x39, kIds_34, nullptr, kResp39_Arg},
    {0x3C, kIds_34, nullptr, kResp3C_Arg},
    {0x70, kIds_34, kForm70_Ext, kRespIva},
    {0x71, kIds_34, nullptr, kRespIva},
    {0x86, kIds_34, kForm86_720, nullptr},
    // MQ-46, 540 v3.03, 560
    {0x93, kIds_MQ46_560, kForm93_Ext, nullptr},
    {0x5A, kIds_MQ46_560, kForm5A_Ext, nullptr},
    {0x5D, kIds_MQ46_560, kForm5D_Ext, nullptr},
    {0x5F, kIds_MQ46_560, kForm5F_Ext, nullptr},
    {0x44, kIds_MQ46_560, kForm44_Ext, nullptr},
    {0x82, kIds_MQ46_560, kForm82_Ext, nullptr},
    {0x42, kIds_MQ46_560, kForm42_Arg, nullptr},
    {0x95, kIds_MQ46_560, kForm95_MQ46, nullptr},
    {0x64, kIds_MQ46_560, kForm64_MQ46, nullptr},
    {0x6A, kIds_MQ46_560, kForm6A_Voucher, nullptr},
    {0x6B, kIds_MQ46_560, kForm6B_Voucher, nullptr},
    {0x6C, kIds_MQ46_560, kForm6C_Voucher, nullptr},
    {0x85, kIds_MQ46_560, kForm85_Dnfh, nullptr},
    {0x4A, kIds_MQ46_560, kFormCopias, nullptr},
    {0x45, kIds_MQ46_560, kFormCopias, kResp45_Arg},
    {0x81, kIds_MQ46_560, kFormCopias, kResp81_Arg},
    {0x78, kIds_MQ46_560, kForm78_Fecha, nullptr},
    {0x7E, kIds_MQ46_560, nullptr, kResp7E_Cai},
    {0x80, kIds_MQ46_560, kForm80_Slip, nullptr},
    {0x62, kIds_MQ46_560, kForm62_Social, nullptr},
    {0x63, kIds_MQ46_560, kForm63_Ext, nullptr},
    {0x74, kIds_MQ46_560, kForm74_MQ46, nullptr},
    {0x43, kIds_MQ46_560, nullptr, kResp43_Arg},
    {0x66, kIds_MQ46_560, nullptr, kResp66_Arg},
    {0x96, kIds_MQ46_560, nullptr, kResp96_MQ46},
    {0x67, kIds_MQ46_560, nullptr, kResp67_Arg},
    {0x39, kIds_MQ46_560, nullptr, kResp39_Arg},
    {0x3C, kIds_MQ46_560, nullptr, kResp3C_Arg},
    {0x70, kIds_MQ46_560, kForm70_Ext, kRespIva},
    {0x71, kIds_MQ46_560, nullptr, kRespIva},
    // MQ-46
    {0x2B, kIds_MQ46, nullptr, kResp2B_MQ46},
    // 3480
    {0x93, kIds_44, kForm93_Ext, nullptr},
    {0x5A, kIds_44, kForm5A_Ext, nullptr},
    {0x5D, kIds_44, kForm5D_Ext, nullptr},
    {0x5F, kIds_44, kForm5F_Ext, nullptr},
    {0x82, kIds_44, kForm82_Ext, nullptr},
    {0x42, kIds_44, kForm42_Arg, nullptr},
    {0x95, kIds_44, kForm95_3480, nullptr},
    {0x64, kIds_44, kForm64_3480, nullptr},
    {0x6A, kIds_44, kForm6A_Voucher, nullptr},
    {0x6B, kIds_44, kForm6B_Voucher, nullptr},
    {0x6C, kIds_44, kForm6C_Voucher, nullptr},
    {0x85, kIds_44, kForm85_Dnfh, nullptr},
    {0x4A, kIds_44, kFormCopias, nullptr},
    {0x45, kIds_44, kFormCopias, kResp45_Arg},
    {0x81, kIds_44, kFormCopias, kResp81_Arg},
    {0x78, kIds_44, kForm78_Fecha, nullptr},
    {0x7E, kIds_44, nullptr, kResp7E_Cai},
    {0x80, kIds_44, kForm80_Slip, nullptr},
    {0x62, kIds_44, kForm62_Social, nullptr},
    {0x63, kIds_44, kForm63_Ext, nullptr},
    {0x43, kIds_44, nullptr, kResp43_Arg},
    {0x66, kIds_44, nullptr, kResp66_Arg},
    {0x96, kIds_44, nullptr, kResp96_MQ46},
    {0x67, kIds_44, nullptr, kResp67_Arg},
    {0x39, kIds_44, nullptr, kResp39_Arg},
    {0x3C, kIds_44, nullptr, kResp3C_Arg},
    {0x70, kIds_44, kForm70_Ext, kRespIva},
    {0x71, kIds_44, nullptr, kRespIva},
    // VK8 v3.02, 260 v5.04
    {0x39, kIds_49_40, nullptr, kResp39_Arg},
    {0x44, kIds_49_40, kForm44_Ext, nullptr},
    {0x5A, kIds_49_40, kForm5A_Ext, nullptr},
    {0x5D, kIds_49_40, kForm5D_260, nullptr},
    {0x5F, kIds_49_40, kForm5F_Ext, nullptr},
    {0x67, kIds_49_40, nullptr, kResp67_Arg},
    {0x70, kIds_49_40, kForm70_Ext, nullptr},
    {0x66, kIds_49_40, nullptr, kResp66_260},
    {0x80, kIds_49_40, kForm80_260v403, nullptr},
    {0x97, kIds_49_40, kForm97_260, nullptr},
    {0x85, kIds_49_40, kForm85_Dnfh, nullptr},
    {0x64, kIds_49_40, kForm64_260v302, nullptr},
    // 394 v2.01
    {0x39, kIds_50, nullptr, kResp39_Arg},
    {0x44, kIds_50, kForm44_Ext, nullptr},
    {0x5A, kIds_50, kForm5A_Ext, nullptr},
    {0x5D, kIds_50, kForm5D_260, nullptr},
    {0x5F, kIds_50, kForm5F_Ext, nullptr},
    {0x67, kIds_50, nullptr, kResp67_Arg},
    {0x70, kIds_50, kForm70_Ext, nullptr},
    {0x66, kIds_50, nullptr, kResp66_394},
    {0x64, kIds_50, kForm64_394v201, nullptr},
    // MQ-46 FPA, 540 FPA, 3480 FPA (Panamá)
    {0x64, kIds_51_54_52, kForm64_MQ46FPA, nullptr},
    {0x66, kIds_51_54_52, nullptr, kResp66_Panama},
    {0x43, kIds_51_54_52, kForm43_Panama, nullptr},
    // MQ-46 FVE, 540 FVE (Venezuela)
    {0x64, kIds_56_55, kForm64_MQ46VE, nullptr},
    {0x66, kIds_56_55, nullptr, kResp66_Venezuela},
    // 37000 FPA, 4700 DPA (Panamá)
    {0x39, kIds_58_65, nullptr, kResp39_Panama},
    {0x42, kIds_58_65, kForm42_Panama, nullptr},
    {0x67, kIds_58_65, nullptr, kResp67_Panama},
    {0x3C, kIds_58_65, nullptr, kResp3C_Panama},
    {0x3D, kIds_58_65, kForm3D_Panama, nullptr},
    {0xA2, kIds_58_65, kFormA2_Panama, nullptr},
    {0x45, kIds_58_65, kForm45_Panama, nullptr},
    {0x4A, kIds_58_65, kForm4A_Panama, nullptr},
    // 627 v2.01
    {0x66, kIds_60, nullptr, kRespConfig_720},
    {0x96, kIds_60, nullptr, kResp96_627},
    {0x64, kIds_60, kForm64_627v201, nullptr},
    // 7300 (RG3561)
    {0xAD, kIds_68, kFormAD_7300, nullptr},
    {0xAE, kIds_68, kFormAE_7300, nullptr},
    {0x42, kIds_68, nullptr, kResp_Indice},
    {0x55, kIds_68, nullptr, kResp_Indice},
    {0x6D, kIds_68, nullptr, kResp_Indice},
    {0x54, kIds_68, nullptr, kResp54_7300},
    {0, nullptr, nullptr, nullptr},
};

namespace {

constexpr unsigned char kOpenNonFiscal = 0x48;
constexpr unsigned char kOpenNonFiscalOnSlip = 0x47;
constexpr int kIdentifiersLooked = 6;

bool ListNames(const int* identifiers, int Version) {
    if (identifiers == nullptr) return false;
    for (int i = 0; i < kIdentifiersLooked && identifiers[i] != 0; ++i) {
        if (identifiers[i] == Version) return true;
    }
    return false;
}

}  // namespace

unsigned char Intercept(int Version, COMMANDSET* Command) {
    if (Command == nullptr) return 0;
    unsigned char opcode = Command->CodOper;

    if (opcode == kOpenNonFiscal && EsImpresorArgentina(Version) && ImpresorTieneSlip(Version)) {
        ClearScreen();
        const Answer answer = AskAnswer("Desea abrir el documento en SLIP? (s/n) :", true);
        if (answer.length > 0 && answer.text[0] == 's') opcode = kOpenNonFiscalOnSlip;
    }

    if (const CMDINTERCEPT* entry = FindInterception(CmdIntercepted, opcode, Version)) {
        if (entry->Formato != nullptr) Command->Form = entry->Formato;
        if (entry->Respuestas != nullptr) Command->Respuestas = entry->Respuestas;
    }
    return opcode;
}

const CMDINTERCEPT* FindInterception(const CMDINTERCEPT* table, unsigned char CodOper,
                                     int Version) {
    for (const CMDINTERCEPT* entry = table; entry->CodOper != 0; ++entry) {
        if (entry->CodOper == CodOper && ListNames(entry->Versiones, Version)) return entry;
    }
    return nullptr;
}
