// Model family MR6000V100: the RG3561 models (MR-6000F, MR-880F, RZ-4000, M-TRV-7300-FAR).
//
// Static data only: the command set, the menu pages, the status tables that the rows of the
// model registry point to, and the names of the records of the accumulated reports. The
// dialogs that the set names and the status analysis are in mr6000ar.h.
#pragma once

#include "modelos.h"

namespace MR6000V100 {

inline constexpr unsigned MAX_PAGES = 5;

extern COMMANDSET CommandSet[];
extern const char** Menu[MAX_PAGES];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[16];
extern const TIPODOCUMENTO StDoc[];

// Names of the records of the accumulated reports, by record type (the first character of
// answer field 2): type 1 of a document (8Ch) and of a Z or the working memory, 2 and 3 the
// non-fiscal homologated documents with and without totals, 4 the global totals.
extern const char* const Resp_SendZetaInfo_Detalle_DF[];
extern const char* const Resp_SendDocInfo_Detalle_DF[];
extern const char* const Resp_SendZetaInfo_Detalle_DNFH[];
extern const char* const Resp_SendZetaInfo_Detalle_DNFHNoAcum[];
extern const char* const Resp_SendZetaInfo_Global[];

// Document types of the RG3561 regulation (codes of the tax authority).
enum TiposDocumento {
    FACTURA_A = 1,
    NOTA_DE_DEBITO_A = 2,
    NOTA_DE_CREDITO_A = 3,
    RECIBO_A = 4,
    FACTURA_B = 6,
    NOTA_DE_DEBITO_B = 7,
    NOTA_DE_CREDITO_B = 8,
    RECIBO_B = 9,
    FACTURA_C = 11,
    NOTA_DE_DEBITO_C = 12,
    NOTA_DE_CREDITO_C = 13,
    RECIBO_C = 15,
    FACTURA_M = 51,
    NOTA_DE_DEBITO_M = 52,
    NOTA_DE_CREDITO_M = 53,
    RECIBO_M = 54,
    TIQUE_FACTURA_A = 81,
    TIQUE_FACTURA_B = 82,
    TIQUE = 83,
    REMITO_R = 91,
    TIQUE_NOTA_CREDITO = 110,
    TIQUE_FACTURA_C = 111,
    TIQUE_NOTA_CREDITO_A = 112,
    TIQUE_NOTA_CREDITO_B = 113,
    TIQUE_NOTA_CREDITO_C = 114,
    TIQUE_NOTA_DEBITO_A = 115,
    TIQUE_NOTA_DEBITO_B = 116,
    TIQUE_NOTA_DEBITO_C = 117,
    TIQUE_FACTURA_M = 118,
    TIQUE_NOTA_CREDITO_M = 119,
    TIQUE_NOTA_DEBITO_M = 120,
    INFORME_DIARIO_DE_CIERRE = 80,
    INFORME_DE_AUDITORIA = 904,
    REMITO_X = 901,
    RECIBO_X = 902,
    PRESUPUESTO_X = 903,
    COMPROBANTE_DONACION = 907,
    GENERICO = 910,
    MENSAJE_CF = 923,
    DETALLE_DE_VENTAS = 940,
    CAMBIO_FECHA_HORA = 951,
    CAMBIO_CATEGORIZACION_IVA = 952,
    CAMBIO_INSCRIPCION_ING_BRUTOS = 953,
};

}  // namespace MR6000V100
