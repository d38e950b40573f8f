// Model family M510V100: command set, menu pages and status tables.
#include "m510v100.h"

#include "actions.h"

namespace M510V100 {

// clang-format off

// ---- Forms ----
const Formatos Form_40[] = {
    {"Tipo de documento a abrir : \n'A' ..... Factura A\n'B' ..... Factura B/C\n'a' ..... Recibo A\n'b' ..... Recibo B/C\n'D' ..... Nota de Débito A\n'E' ..... Nota de Débito B/C : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_41[] = {
    {"Texto Fiscal : ", nullptr, ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_42[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Monto (XXXXXX.XXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Negativa\n'M' ..... Positiva : ", nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_55[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Descuento\n'M' ..... Recargo : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6D[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXX.XX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Bonificación / Devolución de envases\n'M' ..... Recargo : ", nullptr, nullptr},
    {"Coeficiente de Impuestos Internos (0.nnnnnnnn) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {"Tipo de Operación \n'B' ..... Bonificación / Recargo\n'E' ..... Devolución de envases : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_54[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Descuento\n'M' ..... Recargo : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_60[] = {
    {"Alícuota de IVA (XX.XX) o '**.**' para percepción global : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_61[] = {
    {"Monto del IVA No Inscripto (XXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_43[] = {
    {"Calificador de Impresión :\n'P' ..... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Texto (reservado) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_44[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n'C' ..... Anulación de pago\n'T' ..... Pago\n'R' ..... Devolución de pago : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_49[] = {
    {"Texto NO Fiscal : ", nullptr, ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3A[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3B[] = {
    {"Número de Z Inicial : ", nullptr, nullptr},
    {"Número de Z Final   : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3C[] = {
    {"Número de Cierre Z : ", nullptr, nullptr},
    {"Tipo de datos :\n'F' ..... Documentos fiscales\n'C' ..... Notas de crédito : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_80[] = {
    {"Tipo de documento a abrir : \n'r' ..... Remito\n's' ..... Orden de salida\n't' ..... Resumen de cuenta\n'U' ..... Cargo a la habitación\n'u' ..... Cotización\n'R' ..... Nota de Crédito A\n'S' ..... Nota de Crédito B/C\n'x' ..... Recibo X : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {"Identificación del documento : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_82[] = {
    {"Descripción del item : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_83[] = {
    {"Fecha del comprobante (AAMMDD) : ", nullptr, nullptr},
    {"Número de comprobante : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto del débito (XXXXXX.XX) : ", nullptr, nullptr},
    {"Monto del crédito (XXXXXX.XX) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_84[] = {
    {"Texto de la cotización : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_90[] = {
    {"Calificador de Tipo de Información ... \n'I' ... Comienzo de carga del logotipo.\n'C' ... Carga logotipo en curso.\n'F' ... Fin de carga del logotipo : ", nullptr, nullptr},
    {"Datos del archivo .BMP del logotipo ... \n(Cada byte del archivo se desglosa en 2 bytes (hexa) en\ndonde uno tiene el nibble superior y el otro el nibble inferior) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_62[] = {
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'N' .... No Inscripto\n'E' .... Exento\n'B' .... Bienes de Uso\n'C' .... Consumidor Final\n'M' .... Responsable Monotributo\n'A' .... No Responsable \n'T' .... No Categorizado : ", nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Domicilio Comercial (50 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5F[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5D[] = {
    {"Línea ( 1~10 encabezado, 11~20 cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, ActionProgText},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_93[] = {
    {"Número de línea ( 1~3 ) : ", nullptr, nullptr},
    {"Número de remito : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5A[] = {
    {"Tipo de código :\n'1' .... EAN 13\n'2' .... EAN 8\n'3' .... UPCA\n'4' .... ITS 2 de 5 : ", nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico :\n'N' .... Imprime números\nOtro: No imprime : ", nullptr, nullptr},
    {"Calificador de Impresión :\n'P' .... Imprime\nOtro: Programa : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_65[] = {
    {"Límite de monto para consumidor final (XXXXXX.XX) : ", nullptr, nullptr},
    {"Límite de monto para ticket-factura (XXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA No Inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número máximo de copias :\n'0' .... No permite\n'1' .... Original\n'2' .... Duplicado\n'3' .... Triplicado\n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Impresión de CAMBIO $0.00 :\n'P' .... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Impresión de leyendas opcionales :\n'P' .... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Corte de papel :\n'F' .... Corte total\n'P' .... Corte parcial\n'N' .... No corta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_95[] = {
    {"Límite de monto para consumidor final (XXXXXX.XX) : ", nullptr, nullptr},
    {"Límite de monto para ticket-factura (XXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA No Inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número máximo de copias :\n'0' .... No permite\n'1' .... Original\n'2' .... Duplicado\n'3' .... Triplicado\n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Impresión de CAMBIO $0.00 :\n'P' .... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Impresión de leyendas opcionales :\n'P' .... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Corte de papel :\n'F' .... Corte total\n'P' .... Corte parcial\n'N' .... No corta : ", nullptr, nullptr},
    {"Impresión de marco :\n'P' .... Imprime\nOtro: No imprime : ", nullptr, nullptr},
    {"Re-impresión de documentos cancelados :\n'P' .... Re-imprime\nOtro: No re-imprime : ", nullptr, nullptr},
    {"Descripción de pago para saldo : ", nullptr, nullptr},
    {"Sonido :\n'P' .... Habilita\nOtro: No habilita : ", nullptr, nullptr},
    {"Alto de la hoja :\n'M' .... Reducido\n'A' .... A4\n'O' .... Oficio : ", nullptr, nullptr},
    {"Ancho de la hoja :\n'M' .... Reducido\n'N' .... Normal : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_92[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5E[] = {
    {"Línea ( 1~10 encabezado, 11~20 cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_94[] = {
    {"Número de línea ( 1~3 ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_58[] = {
    {"", nullptr, ActionFecha},
    {"", nullptr, ActionHora},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_63[] = {
    {"Nueva Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'N' .... No Inscripto\n'E' .... Exento\n'A' .... No Responsable\n'M' .... Responsable Monotributo : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_97[] = {
    {"Texto de Línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6E[] = {
    {"Código de Ingresos Brutos (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B2[] = {
    {"Mensaje a mostrar en el display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_50[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_51[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_52[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_87[] = {
    {"Cantidad de copias del voucher (1 a 3) : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9E[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, ActionProgText},
    {"Identificador de la zona : \n'F' .... Fantasía\n'O' .... Dirección del emisor\n'H' .... Zona 1 de encabezado\n'h' .... Zona 2 de encabezado\n'T' .... Zona 1 de cola\n't' .... Zona 2 de cola : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9F[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Identificador de la zona : \n'F' .... Fantasía\n'O' .... Dirección del emisor\n'H' .... Zona 1 de encabezado\n'h' .... Zona 2 de encabezado\n'T' .... Zona 1 de cola\n't' .... Zona 2 de cola : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A2[] = {
    {"Dirección de IP de la interfaz : ", nullptr, nullptr},
    {"Dirección de la máscara de red : ", nullptr, nullptr},
    {"Dirección del gateway : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B4[] = {
    {"Tipo de comprobante : ", nullptr, nullptr},
    {"Número de comprobante : ", nullptr, nullptr},
    {"Dirección de mail : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A6[] = {
    {"Fecha (AAMMDD) o Nro. de Z inicial : ", nullptr, nullptr},
    {"Fecha (AAMMDD) o Nro. de Z final : ", nullptr, nullptr},
    {"Calificador :\n'F' .... Fecha\n'Z' .... Zeta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A9[] = {
    {"Nro de documento inicial : ", nullptr, nullptr},
    {"Nro de documento final : ", nullptr, nullptr},
    {"Tipo de comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B5[] = {
    {"Número de Z tope a borrar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9A[] = {
    {"Tipo de comprobante : ", nullptr, nullptr},
    {"Número inicial : ", nullptr, nullptr},
    {"Número final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9B[] = {
    {"Tipo de comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B2_Mail[] = {
    {"Dirección IP del server SMTP : ", nullptr, nullptr},
    {"Port del server SMTP (opcional, default: 25) : ", nullptr, nullptr},
    {"Dirección de email para Reply (opcional) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// ---- Answer names ----
const char* const Resp_2A[] = {
    "Número de último documento B/C",
    "Estado auxiliar del controlador fiscal",
    "Número de último documento A",
    "Estado de documento",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Número de último remito",
    nullptr,
};

const char* const Resp_40[] = {
    "Número de documento fiscal recién emitido",
    nullptr,
};

const char* const Resp_43[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado",
    "Monto de IVA no inscripto",
    "Monto de impuestos internos",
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
    "Cantidad de DF cancelados",
    "Cantidad de DNFH emitidos",
    "Cantidad de DNF emitidos",
    "Cantidad de DF emitidos",
    "Número de último documento B/C",
    "Número de último documento A",
    "Monto de ventas en DF",
    "Monto de IVA en DF",
    "Monto de impuestos internos en DF",
    "Monto de percepciones en DF",
    "Monto de IVA no inscripto en DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto de ventas en NC",
    "Monto de IVA en NC",
    "Monto de impuestos internos en NC",
    "Monto de percepciones en NC",
    "Monto de IVA no inscripto en NC",
    "Número de último remito",
    nullptr,
};

const char* const Resp_3C[] = {
    "Fecha del cierre Z",
    "Monto de ventas",
    "Monto de IVA",
    "Monto de impuestos internos",
    "Monto de percepciones",
    "Monto de IVA no inscripto",
    nullptr,
};

const char* const Resp_37[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr,
};

const char* const Resp_80[] = {
    "Número del documento no fiscal homologado recién abierto",
    nullptr,
};

const char* const Resp_81[] = {
    "Número del documento no fiscal homologado recién emitido",
    nullptr,
};

const char* const Resp_92[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_5E[] = {
    "Texto de línea",
    nullptr,
};

const char* const Resp_94[] = {
    "Número de remito",
    nullptr,
};

const char* const Resp_66[] = {
    "Límite de monto para consumidor final",
    "Límite de monto para ticket-factura",
    "Porcentaje de IVA No Inscripto",
    "Número máximo de copias",
    "Impresión de CAMBIO $0.00",
    "Impresión de leyendas opcionales",
    "Corte de papel",
    nullptr,
};

const char* const Resp_96[] = {
    "Límite de monto para consumidor final",
    "Límite de monto para ticket-factura",
    "Porcentaje de IVA No Inscripto",
    "Número máximo de copias",
    "Impresión de CAMBIO $0.00",
    "Impresión de leyendas opcionales",
    "Corte de papel",
    "Impresión de marco",
    "Re-impresión de documentos cancelados",
    "Descripción de pago para saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    nullptr,
};

const char* const Resp_59[] = {
    "Fecha",
    "Hora",
    nullptr,
};

const char* const Resp_67[] = {
    "Cantidad de DF cancelados",
    "Cantidad de DNFH emitidos",
    "Cantidad de DNF emitidos",
    "Cantidad de DF emitidos",
    "Número de último documento B/C",
    "Número de último documento A",
    "Monto de ventas en DF",
    "Monto de IVA en DF",
    "Monto de impuestos internos en DF",
    "Monto de percepciones en DF",
    "Monto de IVA no inscripto en DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto de ventas en NC",
    "Monto de IVA en NC",
    "Monto de impuestos internos en NC",
    "Monto de percepciones en NC",
    "Monto de IVA no inscripto en NC",
    "Número de último remito",
    nullptr,
};

const char* const Resp_70[] = {
    "Tasa de IVA",
    "Monto de ventas",
    "Monto de IVA",
    "Monto de impuestos internos",
    "Monto de percepciones",
    "Monto de IVA no inscripto",
    nullptr,
};

const char* const Resp_71[] = {
    "Tasa de IVA",
    "Monto de ventas",
    "Monto de IVA",
    "Monto de impuestos internos",
    "Monto de percepciones",
    "Monto de IVA no inscripto",
    nullptr,
};

const char* const Resp_99[] = {
    "Número de copia del documento",
    nullptr,
};

const char* const Resp_73[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Número de serie",
    "Fecha de inicialización",
    "Número de POS",
    "Fecha de inicio de actividades",
    "Ingresos Brutos",
    "Responsabilidad frente al IVA",
    nullptr,
};

const char* const Resp_2C[] = {
    "Código de error",
    "Número de parámetro erróneo",
    "Descripción",
    "Descripción adicional",
    "Nombre de parámetro erróneo",
    nullptr,
};

const char* const Resp_9F[] = {
    "Atributo del texto",
    "Texto de línea",
    nullptr,
};

const char* const Resp_A3[] = {
    "Dirección de IP de la interfaz",
    "Dirección de la máscara de red",
    "Dirección del gateway",
    nullptr,
};

const char* const Resp_B3[] = {
    "IP SMTP Server",
    "Port SMTP Server",
    "SMTP ReplyTo",
    nullptr,
};

const char* const Resp_A4[] = {
    "Clave pública",
    nullptr,
};

const char* const Resp_A5[] = {
    "Zeta inicial",
    "Zeta final",
    nullptr,
};

const char* const Resp_B6[] = {
    "Zeta marcada como borrable",
    nullptr,
};

const char* const Resp_9B[] = {
    "Número inicial",
    "Número final",
    nullptr,
};


const Formatos Form_64[] = {
    {"", nullptr, ActionConfigIndiv},
    {nullptr, nullptr, nullptr},
};


// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",   0x2A, "Status Fiscal", nullptr, nullptr, Resp_2A},
    {"2",   0x40, "Apertura de Documento Fiscal", Form_40, nullptr, Resp_40},
    {"3",   0x41, "Impresión de Texto Fiscal", Form_41, nullptr, nullptr},
    {"4",   0x42, "Impresión de Item", Form_42, nullptr, nullptr},
    {"5",   0x55, "Operación sobre último Item", Form_55, nullptr, nullptr},
    {"6",   0x6D, "Bonific/Recargo/Envases", Form_6D, nullptr, nullptr},
    {"7",   0x54, "Recargo ó Descuento General", Form_54, nullptr, nullptr},
    {"8",   0x60, "Percepciones", Form_60, nullptr, nullptr},
    {"9",   0x61, "Carga IVA No Inscripto", Form_61, nullptr, nullptr},
    {"a",   0x43, "Subtotal  ", Form_43, nullptr, Resp_43},
    {"b",   0x44, "Pago", Form_44, nullptr, Resp_44},
    {"c",   0x45, "Cierre de Documento Fiscal", nullptr, nullptr, Resp_45},
    {"d",   0x48, "Apertura de Documento NO Fiscal / SLIP", nullptr, nullptr, nullptr},
    {"e",   0x49, "Impresión Texto NO Fiscal", Form_49, nullptr, nullptr},
    {"f",   0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"g",   0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_39},
    {"h",   0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_39},
    {"i",   0x3A, "Reporte Diario por Fecha", Form_3A, "\x1c" "D", nullptr},
    {"j",   0x3B, "Reporte Diario por Z", Form_3B, "\x1c" "D", nullptr},
    {"k",   0x3A, "Reporte Global por Rango de Fechas", Form_3A, "\x1c" "T", nullptr},
    {"l",   0x3B, "Reporte Global por Z", Form_3B, "\x1c" "T", nullptr},
    {"m",   0x3C, "Leer Cierre Z", Form_3C, nullptr, Resp_3C},
    {"n",   0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_37},
    {"o",   0x80, "Apertura de Documento NO Fiscal Homologado", Form_80, nullptr, Resp_80},
    {"\\",  0x85, "Impresión de texto en DNFH", nullptr, nullptr, nullptr},
    {"p",   0x82, "Item Remito / Orden Salida", Form_82, nullptr, nullptr},
    {"q",   0x83, "Item Resumen Cuenta / Cargo Habitación", Form_83, nullptr, nullptr},
    {"r",   0x84, "Item Cotización", Form_84, nullptr, nullptr},
    {"s",   0x81, "Cierre Documento NO Fiscal Homologado", nullptr, nullptr, Resp_81},
    {"t",   0x90, "Carga Logotipo Cliente", Form_90, nullptr, nullptr},
    {"u",   0x91, "Reset Logotipo Cliente", nullptr, nullptr, nullptr},
    {"v",   0x62, "Carga de datos del cliente", Form_62, nullptr, nullptr},
    {"w",   0x5F, "Programar Línea Nombre de Fantasía", Form_5F, nullptr, nullptr},
    {"x",   0x5D, "Programar Línea de Encabezado ó Cierre ", Form_5D, nullptr, nullptr},
    {"y",   0x93, "Carga Información Líneas de Remito", Form_93, nullptr, nullptr},
    {"z",   0x5A, "Generar Código de Barras", Form_5A, nullptr, nullptr},
    {"A",   0x65, "Config. de Controlador Fiscal por Bloque", Form_65, nullptr, nullptr},
    {"B",   0x95, "Carga Configuración General Completa", Form_95, nullptr, nullptr},
    {"C",   0x64, "Configuración Individual", Form_64, nullptr, nullptr},
    {"D",   0x92, "Reporte Información Líneas de Fantasía", Form_92, nullptr, Resp_92},
    {"E",   0x5E, "Leer Línea de Encabezado ó Cierre", Form_5E, nullptr, Resp_5E},
    {"F",   0x94, "Reporte Información Líneas Número de Remito", Form_94, nullptr, Resp_94},
    {"G",   0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, Resp_66},
    {"H",   0x96, "Reporte Configuración General Completa", nullptr, nullptr, Resp_96},
    {"I",   0x58, "Cambio de Fecha y Hora", Form_58, nullptr, nullptr},
    {"J",   0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_59},
    {"K",   0x63, "Cambio Responsabilidad IVA", Form_63, nullptr, nullptr},
    {"L",   0x97, "Carga Líneas de Recibo", Form_97, nullptr, nullptr},
    {"M",   0x67, "Leer Memoria de Trabajo", nullptr, nullptr, Resp_67},
    {"N",   0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, Resp_70},
    {"O",   0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, Resp_71},
    {"P",   0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"Q",   0x99, "Copia de Documento", nullptr, nullptr, Resp_99},
    {"V",   0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"X",   0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_73},
    {"+",   0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"@",   0x6E, "Cambio código de Ingresos Brutos", Form_6E, nullptr, nullptr},
    {"(",   0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {")",   0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"%",   0x6C, "Imprimir Voucher", nullptr, nullptr, nullptr},
    {"{",   0x74, "Programar configuración de hoja del usuario", nullptr, nullptr, nullptr},
    {"}",   0x75, "Leer configuración de hoja del usuario", nullptr, nullptr, nullptr},
    {".",   0x2F, "Eyectar página", nullptr, nullptr, nullptr},
    {",",   0x2B, "Consulta de estado interno del impresor", nullptr, nullptr, nullptr},
    {"[",   0x78, "Cambio fecha de inicio de activididades", nullptr, nullptr, nullptr},
    {"?",   0x7E, "CAI del último documento A", nullptr, nullptr, nullptr},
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
    " b - Pago                               * Documentos NO Fiscales Homologados\n",
    " c - Cierre Documento Fiscal             o - Apertura DNFH\n",
    "                                         p - Item Remito / Orden Salida\n",
    "* Documentos NO Fiscales                 q - Item Resumen Cuenta / Cargo Hab.\n",
    " d - Abrir DNF / SLIP                    r - Item Cotización\n",
    " e - Impresión Texto NO Fiscal           s - Cierre DNFH\n",
    " f - Cierre DNF\n",
    nullptr,
};
const char* Pagina2[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Comandos de Configuración\n",
    " ? - CAI del último documento A          C - Configuración Individual\n",
    "                                         D - Reporte Líneas de Fantasía\n",
    "* Documentos NO Fiscales Homologados     E - Leer Línea de Encabezado ó Cierre\n",
    " \\ - Impresión de texto en DNFH          F - Reporte Líneas Número de Remito\n",
    "                                         G - Leer Configuración del Controlador\n",
    "* Comandos de Configuración              H - Reporte Configuración General\n",
    " t - Carga Logotipo Cliente              I - Cambio de Fecha y Hora\n",
    " u - Reset Logotipo Cliente              J - Leer Fecha y Hora\n",
    " v - Carga de datos del cliente          K - Cambio Responsabilidad IVA\n",
    " w - Programar Línea de Fantasía         L - Carga Líneas de Recibo\n",
    " x - Programar Línea Encabezado/Cierre   X - Leer Datos de Inicialización\n",
    " y - Carga Info. Líneas de Remito        @ - Cambio código de Ingresos Brutos\n",
    " z - Generar Código de Barras            { - Programar Config. Hoja del Usuario\n",
    " A - Config. de Controlador por Bloque   } - Leer Config. Hoja del Usuario\n",
    " B - Carga Configuración General         [ - Cambio Fecha Inicio Actividades\n",
    nullptr,
};
const char* Pagina3[] = {
    "TALY V6.07 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Adicionales                  * Comandos Internos\n",
    " M - Leer Memoria de Trabajo             / - Cambio de Velocidad\n",
    " N - Comenzar Envío Información de IVA   $ - Repite último comando\n",
    " O - Siguiente Información de IVA        # - Set de comandos del impresor\n",
    " P - Cancelación General                 R - Programar Secuencia\n",
    " Q - Copia de Documento                  S - Fin/Ejecución Secuencia\n",
    " V - Envia Encuesta (STATPRN)            T - Enviar ACK\n",
    " + - Leer Versión del Controlador        U - Protocolo Nuevo\n",
    " ( - Datos (1) Voucher Tarjeta Crédito\n",
    " ) - Datos (2) Voucher Tarjeta Crédito\n",
    " %% - Imprimir Voucher\n",
    " . - Eyectar página\n",
    " , - Consulta Estado Interno Impresor\n",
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
    {0x06, "Comprobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobante fiscal abierto.\nSe saldó el monto"},
    {0x08, "Comprobante fiscal abierto.\nSe ha emitido el comando de percepciones"},
    {0x09, "Memoria dada de baja o en espera de dar de baja"},
    {0x0A, "Comprobante fiscal abierto.\nSe realizó un descuento / recargo general"},
    {0x0B, "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0C, "Recibo fiscal abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x0D, "Nota de Crédito o Recibo X abierto.\nSe puede hacer un crédito o una venta"},
    {0x0E, "Nota de crédito o Recibo X abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0F, "Nota de crédito o Recibo X abierto.\nSe realizó un descuento / recargo general"},
    {0x10, "Nota de crédito o Recibo X abierto.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito o Recibo X abierto.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x13, "Una cotización se encuentra abierta"},
    {0x14, "Un remito / orden de salida se encuentra abierto"},
    {0x15, "Un resumen de cuenta / cargo a la habitación se encuentra abierto"},
    {0x16, "Controlador Fiscal Bloqueado"},
    {0x17, "Un comprobante no fiscal homologado 512 se encuentra abierto"},
    {ESTADOVALOR_FIN, nullptr},
};

const TIPODOCUMENTO StDoc[] = {
    {0x01, "Factura A"},
    {0x02, "Factura B"},
    {0x03, "Factura C"},
    {0x04, "Nota de débito A"},
    {0x05, "Nota de débito B"},
    {0x06, "Nota de débito C"},
    {0x07, "Recibo A"},
    {0x08, "Recibo B"},
    {0x09, "Recibo C"},
    {0x20, "Documento no fiscal"},
    {0x40, "Nota de crédito A"},
    {0x41, "Nota de crédito B"},
    {0x42, "Nota de crédito C"},
    {0x43, "Remito"},
    {0x44, "Recibo de uso interno (X)"},
    {0x45, "Orden de salida"},
    {0x46, "Resumen de cuenta"},
    {0x47, "Cargo a la habitación"},
    {0x48, "Cotización"},
    {0x49, "Voucher"},
    {0x50, "Cláusulas de crédito en cuota fija"},
    {0x51, "Cláusulas de seguro de desemplo"},
    {0x52, "Pagaré"},
    {0x53, "Póliza de seguro de garantía complementaria"},
    {0x54, "Recordatorio"},
    {0x55, "Solicitud de crédito"},
    {0x56, "Comunicación con nuestros clientes"},
    {0x57, "Ofrecimiento de crédito en efectivo"},
    {0x58, "Ofrecimiento de tarjeta de crédito"},
    {0x59, "Minuta de crédito"},
    {0x5A, "Ofrecimiento de pasaporte"},
    {0x5B, "Renovación de crédito"},
    {0x5C, "Adelanto de remuneración"},
    {0x5D, "Solicitud de tarjeta de débito"},
    {0x5E, "Solicitud de clave de tarjeta"},
    {0x5F, "Rescate de mercadería"},
    {0x60, "Ingresos y egresos internos de la sucursal"},
    {0, nullptr},
};

const ESTADOMASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};

const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // bit 0
    "Memoria de trabajo no consistente",  // bit 1
    nullptr,  // bit 2
    "Comando no reconocido",  // bit 3
    "Campo de datos invalido",  // bit 4
    "Comando invalido para el estado fiscal",  // bit 5
    "Desborde de acumulador",  // bit 6
    "Memoria fiscal llena",  // bit 7
    "Memoria fiscal casi llena",  // bit 8
    "Memoria Fiscal inicializada",  // bit 9
    nullptr,  // bit 10
    "Error en reloj",  // bit 11
    "Documento fiscal abierto",  // bit 12
    "Documento abierto",  // bit 13
    "Comando extra sobre STATPRN",  // bit 14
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
    nullptr,  // bit 14
    nullptr,  // bit 15
};

// clang-format on

}  // namespace M510V100
