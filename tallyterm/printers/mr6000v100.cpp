// Model family MR6000V100: command set, menu pages and status tables.
#include "mr6000v100.h"

#include "actions.h"
#include "mr6000ar.h"

namespace MR6000V100 {

// clang-format off

// ---- Forms ----
const Formatos Form_TipoComprobante[] = {
    {"", nullptr, GetDocumentID},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_41[] = {
    {"", nullptr, ActionSetAtributo},
    {"Texto Fiscal : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_42[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad :\n[+/-][0...8 enteros].[0...10 decimales] : ", nullptr, nullptr},
    {"Monto (XXXXXX.XXXX) : ", nullptr, nullptr},
    {"Condicion IVA :\n'1' ..... No gravado\n'2' ..... Exento\n'7' ..... Gravado: ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Negativa\n'M' ..... Positiva : ", nullptr, nullptr},
    {"Identificador de tipo de Impuesto Interno :\n'0' ..... 'K' para imp. internos porcent.\n'+' ..... 'K' para imp. internos fijos\n'$' ..... Imp. internos fijos por monto\n'%' ..... Imp. internos porcentuales : ", nullptr, nullptr},
    {"Magnitud del Impuesto Interno : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {"Unidad de referencia : ", nullptr, nullptr},
    {"Código de producto/servicio (MTX) : ", nullptr, nullptr},
    {"Código interno : ", nullptr, nullptr},
    {"Código de unidad de medida : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_55[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6D[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Condicion IVA :\n'1' ..... No gravado\n'2' ..... Exento\n'7' ..... Gravado: ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Identificador de tipo de Impuesto Interno :\n'0' ...... 'K' para imp. internos porcent.\n'+' ...... 'K' para imp. internos fijos\n'$' ...... Imp. internos fijos por monto\n'%' ...... Imp. internos porcentuales : ", nullptr, nullptr},
    {"Magnitud del Impuesto Interno : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {"Código de producto/servicio (MTX) : ", nullptr, nullptr},
    {"Tipo de Operacion :\n'A' .... Cobro Anticipo\n'D' .... Descuento Anticipo\n'B' .... Bonificación IVA\n'R' .... Recargo IVA\nOtros .. Envases : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_54[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {"Código de producto/servicio (MTX) : ", nullptr, nullptr},
    {"Tipo de Operacion :\n'D' .... Ajuste (-)\n'R' .... Ajuste (+)\nOtros .. Bonificación general : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_61[] = {
    {"Código de otros tributos: \n'1' .... Impuestos nacionales\n'2' .... Impuestos provinciales\n'3' .... Impuestos municipales\n'4' .... Impuestos internos\n'5' .... IIBB\n'6' .... Percepciones IVA\n'7' .... Percepciones IIBB\n'8' .... Percepciones impuestos municipales\n'9' .... Otras percepciones\n'99' ... Otros tributos : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Base imponible (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Importe (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_43[] = {
    {"Calificador de Impresión :\n'P' .... Imprime\nOtros .. No imprime : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_44[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto : ", nullptr, nullptr},
    {"Calificador de Pago :\n'R' .... Anulación de pago previo\n'T' .... Pago : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Descripción adicional : ", nullptr, nullptr},
    {"Código de forma de pago : ", nullptr, nullptr},
    {"Cuotas : ", nullptr, nullptr},
    {"Cupón/es vinculados : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_45[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {"Dirección de email : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_49[] = {
    {"", nullptr, ActionSetAtributo},
    {"Texto No Fiscal : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_53[] = {
    {"Indice de auditoría electrónica : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_47[] = {
    {"Indice de auditoría electrónica : ", nullptr, nullptr},
    {"Indice de discriminación para prorrateos : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3A[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {"Tipo de reporte:\n'T' ... global\n'D' ... discriminado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_3B[] = {
    {"Número de Z inicial : ", nullptr, nullptr},
    {"Número de Z final : ", nullptr, nullptr},
    {"Tipo de reporte:\n'T' ... global\n'D' ... discriminado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_62[] = {
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'E' .... Exento\n'C' .... Consumidor Final\n'M' .... Responsable Monotributo\n'S' .... Monotributista Social\n'A' .... No Responsable \n'T' .... No Categorizado\n'V' .... Pequeño contribuyente eventual\n'W' .... Pequeño contribuyente eventual social : ", nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Domicilio Comercial (50 caracteres) : ", nullptr, nullptr},
    {"Datos adicionales línea 1 (50 caracteres) : ", nullptr, nullptr},
    {"Datos adicionales línea 2 (50 caracteres) : ", nullptr, nullptr},
    {"Datos adicionales línea 3 (50 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_93[] = {
    {"Operación : \n'0' .... Borra todas las líneas\n'1' .... Programa la línea 1\n'2' .... Programa la línea 2 : ", nullptr, nullptr},
    {"", nullptr, GetDocumentID},
    {"Nro. de POS: ", nullptr, nullptr},
    {"Nro de documento: ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_94[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B7[] = {
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Domicilio : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B8[] = {
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Domicilio : ", nullptr, nullptr},
    {"Nombre del chofer : ", nullptr, nullptr},
    {"Tipo de documento del chofer ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Dominio línea 1 : ", nullptr, nullptr},
    {"Dominio línea 2 : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_5A[] = {
    {"Operación : \n'0' .... Borra código de barras almacenado\n'1' .... Selecciona EAN13\n'2' .... Selecciona EAN8\n'3' .... Selecciona UPCA\n'4' .... Selecciona I2OF5 : ", nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico: \n'N' .... Imprime Números\nOtro.... No Imprime : ", nullptr, nullptr},
    {"Calificador de Impresión\n'P' .... Imprime\n'G' .... Programa : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_97[] = {
    {"Texto de línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_AD[] = {
    {"", nullptr, ActionSetConfig},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_AE[] = {
    {"", nullptr, ActionGetConfig},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_58[] = {
    {"", nullptr, ActionFecha},
    {"", nullptr, ActionHora},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9E[] = {
    {"Número de línea : \n 0 ........ Borra la zona completa\n 1 a 2 .... Fantasía\n 1 a 4 .... Dirección de emisor\n 1 a 3 .... Zona 1 de encabezado\n 1 a 3 .... Zona 2 de encabezado\n 1 a 4 .... Zona 1 de cola\n 1 a 6 .... Zona 2 de cola : ", nullptr, nullptr},
    {"", nullptr, ActionSetAtributo},
    {"Texto : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Identificador de la zona : \n'F' .... Fantasía\n'O' .... Dirección del emisor\n'H' .... Zona 1 de encabezado\n'h' .... Zona 2 de encabezado\n'T' .... Zona 1 de cola\n't' .... Zona 2 de cola : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_9F[] = {
    {"Número de línea : \n 1 a 2 .... Fantasía\n 1 a 4 .... Dirección de emisor\n 1 a 3 .... Zona 1 de encabezado\n 1 a 3 .... Zona 2 de encabezado\n 1 a 4 .... Zona 1 de cola\n 1 a 6 .... Zona 2 de cola : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Identificador de la zona : \n'F' .... Fantasía\n'O' .... Dirección del emisor\n'H' .... Zona 1 de encabezado\n'h' .... Zona 2 de encabezado\n'T' .... Zona 1 de cola\n't' .... Zona 2 de cola : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_90[] = {
    {"Calificador de Tipo de Información ... \n'I' ... Comienzo de carga del logotipo.\n'C' ... Carga logotipo en curso.\n'F' ... Fin de carga del logotipo : ", nullptr, nullptr},
    {"Datos del archivo .BMP del logotipo ... \n(Cada byte del archivo se desglosa en 2 bytes (hexa) en\ndonde uno tiene el nibble superior y el otro el nibble inferior) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A2[] = {
    {"Dirección de IP de la interfaz : ", nullptr, nullptr},
    {"Dirección de la máscara de red : ", nullptr, nullptr},
    {"Dirección del gateway : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B2[] = {
    {"Dirección IP del server SMTP : ", nullptr, nullptr},
    {"Port del server SMTP (opcional, default: 25) : ", nullptr, nullptr},
    {"Dirección de email para Reply (opcional) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B5[] = {
    {"Número de Z tope a borrar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A6[] = {
    {"Fecha (AAMMDD) o Nro. de Z inicial : ", nullptr, nullptr},
    {"Fecha (AAMMDD) o Nro. de Z final : ", nullptr, nullptr},
    {"Calificador :\n'F' .... Fecha\n'Z' .... Zeta : ", nullptr, nullptr},
    {"Compresión de la descarga : \n'P' ... Comprime la descarga en formato zip\n'N' ... No comprime : ", nullptr, nullptr},
    {"Juntar jornadas en un sólo XML\n'P' ... Junta todas las jornadas en un sólo XML\n'N' ... Genera un XML por jornada : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A9[] = {
    {"Nro de documento inicial : ", nullptr, nullptr},
    {"Nro de documento final : ", nullptr, nullptr},
    {"", nullptr, GetDocumentID},
    {"Compresión de la descarga : \n'P' ... Comprime la descarga en formato zip\n'N' ... No comprime : ", nullptr, nullptr},
    {"Juntar documentos en un sólo XML\n'P' ... Junta todos los documentos en un sólo XML\n'N' ... Genera un XML por documento : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_76[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {"Sólo memoria fiscal   : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B9[] = {
    {"Fecha Inicial : ", nullptr, nullptr},
    {"Fecha Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_BA[] = {
    {"Zeta Inicial : ", nullptr, nullptr},
    {"Zeta Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_8A[] = {
    {"Tipo de Reporte...\n'F' ... Reporte de Z por fecha\n'Z' ... Reporte de Z por número : ", nullptr, nullptr},
    {"Fecha (AAMMDD) ó Nro. de Z : ", nullptr, nullptr},
    {"", nullptr, GetDocumentID},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_TipoYNumero[] = {
    {"", nullptr, GetDocumentID},
    {"Número de documento : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_78[] = {
    {"Fecha Inicio de Actividades (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_6E[] = {
    {"Códigos de ingresos brutos: (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_63[] = {
    {"Nueva Responsabilidad \n'I' ... Responsable Inscripto\n'E' ... Exento\n'M' ... Reponsable Monotributo\n'S' ... Monotributista Social\n'A' ... No Responsable : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_B4[] = {
    {"", nullptr, GetDocumentID},
    {"Número de comprobante : ", nullptr, nullptr},
    {"Dirección de mail : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_AvanceLineas[] = {
    {"Cantidad de líneas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos Form_A8[] = {
    {"Capacidad a chequear:\n'E' ... Soporte de tipo de estación\n'C' ... Soporte de tipos de comprobante en una determinada estación\n'D' ... Soporte de cajón\n'I' ... Ancho total de impresión en una determinada estación\n'R' ... Ancho máximo de la razón social en una determinada estación\n'T' ... Ancho máximo de texto fiscal en una determinada estación\n'V' ... Ancho máximo del campo de venta\n'N' ... Ancho máximo del texto no fiscal\n'U' ... Ancho máximo de líneas de usuario\n'L' ... Ancho del logo\n'l' ... Alto del logo : ", nullptr, nullptr},
    {"Indicar la estación o presionar <enter> para seleccionar \nel valor por defacto: \n\n'T' ... Estación Ticket\n'S' ... Estación Hoja  : ", nullptr, nullptr},
    {"Indicar el código de comprobante o presionar <enter> para seleccionar\nel valor por defecto : \n\nCódigo del comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// ---- Answer names ----
const char* const Resp_2A[] = {
    "Estado auxiliar del controlador fiscal",
    "Estado interno",
    "Comprobante en curso",
    "Comprobante informado",
    "Número de último comprobante emitido",
    "Cantidad de comprobantes emitidos",
    "Cantidad de comprobantes cancelados",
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
    "Monto pagado parcial",
    "Monto otros tributos",
    "Monto acumulado de impuestos internos",
    "Monto base",
    "Dif. entre los tot. internos y lo impreso",
    nullptr,
};

const char* const Resp_44[] = {
    "Vuelto o monto por saldar",
    nullptr,
};

const char* const Resp_45[] = {
    "Número del documento fiscal recién emitido",
    "Cantidad de hojas numeradas",
    nullptr,
};

const char* const Resp_53[] = {
    "Indice de auditoría electrónica",
    nullptr,
};

const char* const Resp_47[] = {
    "Cantidad",
    "PrecioUnitarioBase",
    "PrecioUnitarioTotal",
    "CondicionIVA",
    "TasaIVA",
    "MontoIVA",
    "MontoImpuestosInternos",
    "ImpuestosInternosFijos",
    "MontoBase",
    "MontoTotal",
    "MontoIVAImpreso",
    "MontoImpuestosInternosImpreso",
    "MontoBaseImpreso",
    "MontoTotalImpreso\t",
    nullptr,
};

const char* const Resp_2E[] = {
    "Cantidad máxima de alícuotas IVA soportadas",
    "Cantidad máxima de otros tributos soportados",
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

const char* const Resp_39Z[] = {
    "Identificador de reporte",
    "Número de reporte",
    "Fecha de la jornada",
    "Total DF",
    "Total gravado DF",
    "Total no gravado DF",
    "Total exento DF",
    "Total IVA DF",
    "Total tributos DF",
    "Cantidad emitidos DF",
    "Cantidad cancelados DF",
    "Total NC",
    "Total gravado NC",
    "Total no gravado NC",
    "Total exento NC",
    "Total IVA NC",
    "Total tributos NC",
    "Cantidad emitidos NC",
    "Cantidad cancelados NC",
    "Total DNFH",
    "Cantidad emitidos DNFH",
    nullptr,
};

const char* const Resp_39X[] = {
    "Identificador de reporte",
    "Número de reporte",
    "Fecha Inicio",
    "Hora Inicio",
    "Fecha Cierre",
    "Hora Cierre",
    "Total DF",
    "Total IVA DF",
    "Total tributos DF",
    "Cantidad emitidos DF",
    "Total NC",
    "Total IVA NC",
    "Total tributos NC",
    "Cantidad emitidos NC",
    "Cantidad emitidos DNFH",
    nullptr,
};

const char* const Resp_37[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr,
};

const char* const Resp_94[] = {
    "Tipo de comprobante AFIP",
    "Número de POS",
    "Número de documento",
    nullptr,
};

const char* const Resp_Valor[] = {
    "Valor",
    nullptr,
};

const char* const Resp_59[] = {
    "Fecha",
    "Hora",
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

const char* const Resp_B6[] = {
    "Zeta marcada como borrable",
    nullptr,
};

const char* const Resp_B9[] = {
    "Zeta Inicial",
    "Zeta Final",
    nullptr,
};

const char* const Resp_BA[] = {
    "Fecha Inicial",
    "Fecha Final",
    nullptr,
};

// The accumulated reports (8Ah to 8Dh) name no field of their own: the answer display takes
// the names of the record type that each answer carries.
const char* const Resp_Acumulados[] = {
    "",
    nullptr,
};

const char* const Resp_73[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Código de registro",
    "Número de POS",
    "Fecha de Inicio de Actividades",
    "Ingresos Brutos",
    "Responsabilidad frente al IVA",
    nullptr,
};

const char* const Resp_99[] = {
    "Número de copia del documento",
    nullptr,
};

const char* const Resp_48[] = {
    "Identificador de la interfaz por la que se realizó la última conexión",
    "Fecha en la que se realizó la última conexión",
    "Hora en la que se realizó la última conexión",
    nullptr,
};

const char* const Resp_7F[] = {
    "Versión",
    "Marca",
    "Nombre del producto",
    "Versión motor",
    "Fecha firmware",
    "Versión del protocolo",
    nullptr,
};

// ---- Names of the accumulated-report records (8Ah to 8Dh), by record type ----
// Type 1 of a Z or of the working memory: 11 totals, 10 VAT rates, 11 other taxes.
const char* const Resp_SendZetaInfo_Detalle_DF[] = {
    "Registro", "Tipo de comprobante", "Número inicial", "Número final",
    "Cantidad de cancelados", "Total", "Total Exento", "Total No Gravado", "Total Gravado",
    "Total IVA", "Total Tributos",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Alicuota IVA", "Monto IVA",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    nullptr,
};
// Type 1 of one document (8Ch): each VAT rate also carries its net amount.
const char* const Resp_SendDocInfo_Detalle_DF[] = {
    "Registro", "Tipo de comprobante", "Número inicial", "Número final",
    "Cantidad de cancelados", "Total", "Total Exento", "Total No Gravado", "Total Gravado",
    "Total IVA", "Total Tributos",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Alicuota IVA", "Monto IVA", "Monto Neto sin IVA",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    "Código Tributo", "Monto Tributo",
    nullptr,
};

// Type 2: non-fiscal homologated documents with totals; type 3: those without.
const char* const Resp_SendZetaInfo_Detalle_DNFH[] = {
    "Registro", "Tipo de comprobante", "Número inicial", "Número final", "Total", nullptr,
};
const char* const Resp_SendZetaInfo_Detalle_DNFHNoAcum[] = {
    "Registro", "Tipo de comprobante", "Número inicial", "Número final", nullptr,
};
// Type 4: the totals of the whole report.
const char* const Resp_SendZetaInfo_Global[] = {
    "Registro",
    "Documentos fiscales cancelados",
    "Documentos fiscales emitidos",
    "Total documentos fiscales",
    "Total exento",
    "Total no gravado",
    "Total gravado",
    "Total IVA",
    "Total tributos",
    "Total DNFH",
    nullptr,
};

// ---- Command set ----
COMMANDSET CommandSet[] = {
    // key    opcode description, form, fixed tail, answer names
    {"1",  0x2A, "Status Fiscal", Form_TipoComprobante, nullptr, Resp_2A},
    {"2",  0x40, "Apertura de Documento Fiscal", Form_TipoComprobante, nullptr, Resp_40},
    {"3",  0x41, "Impresión de Texto Fiscal", Form_41, nullptr, nullptr},
    {"4",  0x42, "Impresión de Item", Form_42, nullptr, nullptr},
    {"5",  0x55, "Operación sobre último Item", Form_55, nullptr, nullptr},
    {"6",  0x6D, "Bonific/Recargo/Envases/Anticipo", Form_6D, nullptr, nullptr},
    {"7",  0x54, "Ajuste/Bonif.General", Form_54, nullptr, nullptr},
    {"9",  0x61, "Otros tributos", Form_61, nullptr, nullptr},
    {"a",  0x43, "Subtotal  ", Form_43, nullptr, Resp_43},
    {"b",  0x44, "Pago", Form_44, nullptr, Resp_44},
    {"c",  0x45, "Cierre de Documento Fiscal", Form_45, nullptr, Resp_45},
    {"e",  0x49, "Impresión Texto NO Fiscal", Form_49, nullptr, nullptr},
    {"o",  0x53, "Anular item", Form_53, nullptr, Resp_53},
    {"p",  0x47, "Consultar información aritmética", Form_47, nullptr, Resp_47},
    {"q",  0x2E, "Consultar cantidad de ivas/otros tributos", nullptr, nullptr, Resp_2E},
    {"M",  0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"P",  0x2C, "Obtener info último error", nullptr, nullptr, Resp_2C},
    {"g",  0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_39Z},
    {"h",  0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_39X},
    {"i",  0x3A, "Reporte de auditoría por fechas", Form_3A, nullptr, nullptr},
    {"k",  0x3B, "Reporte de auditoría por número de zeta", Form_3B, nullptr, nullptr},
    {"n",  0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_37},
    {"aa", 0x62, "Carga de datos del cliente", Form_62, nullptr, nullptr},
    {"ab", 0x93, "Carga Información Líneas de Remito", Form_93, nullptr, nullptr},
    {"ac", 0x94, "Reporte Información Líneas Número de Remito", Form_94, nullptr, Resp_94},
    {"ad", 0xB7, "Carga de datos beneficiario de donación", Form_B7, nullptr, nullptr},
    {"ae", 0xB8, "Carga de datos transportista de remito", Form_B8, nullptr, nullptr},
    {"af", 0x5A, "Generar Código de Barras", Form_5A, nullptr, nullptr},
    {"ag", 0x97, "Carga Líneas de Recibo", Form_97, nullptr, nullptr},
    {"ba", 0xAD, "Programar configuración", Form_AD, nullptr, nullptr},
    {"bb", 0xAE, "Leer configuración", Form_AE, nullptr, Resp_Valor},
    {"bc", 0x58, "Cambio de Fecha y Hora", Form_58, nullptr, nullptr},
    {"bd", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_59},
    {"be", 0x9E, "Carga líneas de usuario por zona", Form_9E, nullptr, nullptr},
    {"bf", 0x9F, "Leer líneas de usuario por zona", Form_9F, nullptr, Resp_9F},
    {"bg", 0x90, "Carga Logotipo Cliente", Form_90, nullptr, nullptr},
    {"bh", 0x91, "Reset Logotipo Cliente", nullptr, nullptr, nullptr},
    {"bi", 0xA2, "Setear parámetros ethernet", Form_A2, nullptr, nullptr},
    {"bj", 0xA3, "Obtener parámetros ethernet", nullptr, nullptr, Resp_A3},
    {"bk", 0xB2, "Cargar configuración de servidor de mail", Form_B2, nullptr, nullptr},
    {"bl", 0xB3, "Leer configuración de servidor de mail", nullptr, nullptr, Resp_B3},
    {"bm", 0xB5, "Marcar Zetas borrables", Form_B5, nullptr, nullptr},
    {"bn", 0xB6, "Reportar Z borrable", nullptr, nullptr, Resp_B6},
    {"ca", 0xA6, "Obtener primer bloque de auditoría", Form_A6, nullptr, nullptr},
    {"cb", 0xA7, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"cc", 0xA9, "Obtener primer bloque de documento", Form_A9, nullptr, nullptr},
    {"cd", 0xAC, "Obtener siguiente bloque de documento", nullptr, nullptr, nullptr},
    {"ce", 0x76, "Obtener primer bloque de reporte AFIP", Form_76, nullptr, nullptr},
    {"cf", 0x77, "Obtener siguiente bloque de reporte AFIP", nullptr, nullptr, nullptr},
    {"cg", 0xB9, "Obtener rango de zetas según rango de fechas", Form_B9, nullptr, Resp_B9},
    {"ch", 0xBA, "Obtener rango de fechas según rango de zetas", Form_BA, nullptr, Resp_BA},
    {"da", 0x8A, "Inicio reporte acumulados de una Zeta", Form_8A, nullptr, Resp_Acumulados},
    {"db", 0x8B, "Inicio reporte acumulados de memoria de trabajo", Form_TipoComprobante, nullptr, Resp_Acumulados},
    {"dc", 0x8C, "Inicio reporte acumulados de un documento", Form_TipoYNumero, nullptr, Resp_Acumulados},
    {"dd", 0x8D, "Envío de Siguiente Información de Zeta/Acumulados", nullptr, nullptr, Resp_Acumulados},
    {"ea", 0x78, "Cambio fecha de inicio de activididades", Form_78, nullptr, nullptr},
    {"eb", 0x6E, "Cambio código de Ingresos Brutos", Form_6E, nullptr, nullptr},
    {"ec", 0x63, "Cambio Responsabilidad IVA", Form_63, nullptr, nullptr},
    {"ed", 0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_73},
    {"fa", 0xB4, "Enviar documento por mail", Form_B4, nullptr, nullptr},
    {"fb", 0x99, "Copiar último documento", nullptr, nullptr, Resp_99},
    {"fc", 0xAF, "Copiar documento", Form_TipoYNumero, nullptr, nullptr},
    {"fd", 0x50, "Avance de N Líneas en Estación de Ticket", Form_AvanceLineas, nullptr, nullptr},
    {"fe", 0x51, "Avance de N Líneas en Estación de Auditoría", Form_AvanceLineas, nullptr, nullptr},
    {"ff", 0x52, "Avance de N Líneas en Ticket y Auditoría", Form_AvanceLineas, nullptr, nullptr},
    {"fg", 0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"fh", 0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {"fi", 0xAB, "Obtener próximo bloque de log interno", nullptr, nullptr, nullptr},
    {"fj", 0xA8, "Leer capacidades del impresor", Form_A8, nullptr, Resp_Valor},
    {"fk", 0x48, "Consultar última conexión", nullptr, nullptr, Resp_48},
    {"V",  0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"+",  0x7F, "Leer Versión del Controlador", nullptr, nullptr, Resp_7F},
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
