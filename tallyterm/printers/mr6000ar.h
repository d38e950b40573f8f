// RG3561 printer support (identifiers 64, 66, 67, 68): the status-word classes, the dialogs
// that the family's command set names (document-type picker, configuration, text attributes),
// the analysis of the status answer, and what the answer display needs to name the records of
// the accumulated reports and to list the configuration items.
//
// The dialogs are actions in the sense of actions.h: they ask through Ask, write at most
// Room - 1 characters at Buffer, end them with a NUL and return their number. ESC at any
// question throws ESCPressedException and the command is abandoned.
#pragma once

#include <cstdint>

#include "modelos.h"

namespace TVL::Argentina::RG3561 {

namespace Tarvo_Funcs {

// The auxiliary status word: one-bit flags from bit 0 (MemoriaAuditoriaLlena) to bit 6
// (CajeroActivo); bits 7 to 15 carry no meaning.
class EstadoAuxiliar {
  public:
    // Flags numbered from 1: flag n is bit n-1.
    enum Bits {
        BIT_MEMORIA_AUDITORIA_LLENA = 1,
        BIT_MEMORIA_AUDITORIA_CASI_LLENA = 2,
        BIT_DATOS_CLIENTE_ALMACENADOS = 3,
        BIT_CODIGO_BARRAS_ALMACENADO = 4,
        BIT_MODO_ENTRENAMIENTO = 5,
        BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO = 6,
        BIT_CAJERO_ACTIVO = 7,
    };

    explicit EstadoAuxiliar(std::uint16_t valor) : valor_(valor) {}

    static std::uint16_t Bit(Bits b) { return static_cast<std::uint16_t>(1u << (b - 1)); }
    bool Test(Bits b) const { return (ToInteger() & Bit(b)) != 0; }
    std::uint16_t ToInteger() const { return valor_; }

    bool MemoriaAuditoriaLlena() const { return Test(BIT_MEMORIA_AUDITORIA_LLENA); }
    bool MemoriaAuditoriaCasiLlena() const { return Test(BIT_MEMORIA_AUDITORIA_CASI_LLENA); }
    bool DatosClienteAlmacenados() const { return Test(BIT_DATOS_CLIENTE_ALMACENADOS); }
    bool CodigoBarrasAlmacenado() const { return Test(BIT_CODIGO_BARRAS_ALMACENADO); }
    bool ModoEntrenamiento() const { return Test(BIT_MODO_ENTRENAMIENTO); }
    bool UltimoComprobanteFueCancelado() const {
        return Test(BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO);
    }
    bool CajeroActivo() const { return Test(BIT_CAJERO_ACTIVO); }

  private:
    std::uint16_t valor_;
};

// The controller's internal fiscal state, as the status answer reports it.
enum EstadosFiscales {
    DESCONOCIDO = 0,
    NO_INICIALIZADO = 1,
    INICIO_JORNADA_FISCAL = 2,
    EN_JORNADA_FISCAL = 3,
    VENDIENDO_ITEMS = 4,
    IMPRIMIENDO_TEXTO_FISCAL = 5,
    PAGANDO = 6,
    INGRESANDO_OTROS_TRIBUTOS = 7,
    REALIZANDO_OPERACION_AJUSTE = 8,
    REALIZANDO_OPERACION_GLOBAL_IVA = 9,
    REALIZANDO_OPERACION_ANTICIPO = 10,
    IMPRIMIENDO_LINEAS_RECIBO = 11,
    IMPRIMIENDO_TEXTO_NO_FISCAL = 12,
    CINTA_AUDITORIA_CASI_LLENA = 13,
    CINTA_AUDITORIA_LLENA = 14,
    CONTROLADOR_FISCAL_ESPERANDO_BAJA = 15,
    CONTROLADOR_FISCAL_DADO_DE_BAJA = 16,
    CONTROLADOR_FISCAL_BLOQUEADO = 17,
};

}  // namespace Tarvo_Funcs

namespace Estado {

// The fiscal status word of these printers, flags from bit 0 (ErrorMemoriaFiscal) to bit 15
// (ErrorEjecucion). The console shows it through the family's bit table.
class Fiscal {
  public:
    enum Bits {
        BIT_ERROR_MEMORIA_FISCAL = 1,
        BIT_ERROR_MEMORIA_TRABAJO = 2,
        BIT_ERROR_MEMORIA_AUDITORIA = 3,
        BIT_ERROR_GENERAL = 4,
        BIT_ERROR_PARAMETRO = 5,
        BIT_ERROR_ESTADO = 6,
        BIT_ERROR_ARITMETICO = 7,
        BIT_MEMORIA_FISCAL_LLENA = 8,
        BIT_MEMORIA_FISCAL_CASI_LLENA = 9,
        BIT_MEMORIA_FISCAL_INICIALIZADA = 10,
        BIT_SIN_USO_1 = 11,
        BIT_SIN_USO_2 = 12,
        BIT_DOCUMENTO_FISCAL_ABIERTO = 13,
        BIT_DOCUMENTO_ABIERTO = 14,
        BIT_SIN_USO_3 = 15,
        BIT_ERROR_EJECUCION = 16,
    };

    explicit Fiscal(std::uint16_t valor) : valor_(valor) {}

    static std::uint16_t Bit(Bits b) { return static_cast<std::uint16_t>(1u << (b - 1)); }
    bool Test(Bits b) const { return (ToInteger() & Bit(b)) != 0; }
    std::uint16_t ToInteger() const { return valor_; }

    bool ErrorMemoriaFiscal() const { return Test(BIT_ERROR_MEMORIA_FISCAL); }
    bool ErrorMemoriaTrabajo() const { return Test(BIT_ERROR_MEMORIA_TRABAJO); }
    bool ErrorMemoriaAuditoria() const { return Test(BIT_ERROR_MEMORIA_AUDITORIA); }
    bool ErrorGeneral() const { return Test(BIT_ERROR_GENERAL); }
    bool ErrorParametro() const { return Test(BIT_ERROR_PARAMETRO); }
    bool ErrorEstado() const { return Test(BIT_ERROR_ESTADO); }
    bool ErrorAritmetico() const { return Test(BIT_ERROR_ARITMETICO); }
    bool MemoriaFiscalLlena() const { return Test(BIT_MEMORIA_FISCAL_LLENA); }
    bool MemoriaFiscalCasiLlena() const { return Test(BIT_MEMORIA_FISCAL_CASI_LLENA); }
    bool MemoriaFiscalInicializada() const { return Test(BIT_MEMORIA_FISCAL_INICIALIZADA); }
    bool DocumentoFiscalAbierto() const { return Test(BIT_DOCUMENTO_FISCAL_ABIERTO); }
    bool DocumentoAbierto() const { return Test(BIT_DOCUMENTO_ABIERTO); }
    bool ErrorEjecucion() const { return Test(BIT_ERROR_EJECUCION); }

  private:
    std::uint16_t valor_;
};

}  // namespace Estado

}  // namespace TVL::Argentina::RG3561

namespace MR6000V100 {

// True for the models of this family: identifiers 64, 66, 67 and 68.
bool EsModeloRG3561(int Version);

// ---- Dialogs ----

// The document-type picker: lists the document types that `CodOper` accepts, in code order,
// and asks until the answer is one of their codes, which it writes in decimal. Enter alone
// writes nothing. The daily-close report (80) is offered only to 2Ah, A9h, AFh and B4h; the
// audit and service documents (904, 923, 940, 951, 952, 953) to those and to 8Ah, 8Bh, 8Ch.
int GetDocumentID(unsigned char CodOper, char* Buffer, int Room);

// The configuration dialog of 13 lettered parameters. With OnlyCheck (reading, AEh) it writes
// the parameter letter alone; otherwise (ADh) the letter, 1Ch and the value asked.
int ActionConfig(unsigned char CodOper, char* Buffer, int Room, bool OnlyCheck);
int ActionSetConfig(unsigned char CodOper, char* Buffer, int Room);
int ActionGetConfig(unsigned char CodOper, char* Buffer, int Room);

// The attribute field of a text line: the options typed (1 to 4, separated by commas or
// blanks) ORed as 1, 2, 4, 8 and written as one upper-case hexadecimal digit; "0" when none.
int ActionSetAtributo(unsigned char CodOper, char* Buffer, int Room);

// ---- Answers ----

// Explains a status answer of an RG3561 printer: field 2 the auxiliary status (four
// hexadecimal digits), field 3 the internal state and field 4 the document in progress (both
// decimal). Missing fields read as empty.
void AnalizarRespuestaStatus(const char* const* Fields, int NFields);

// The names that name the fields of an answer to `CodOper`, when they depend on the answer:
// for an RG3561 model and the accumulated reports 8Ah to 8Dh, the list of the record type in
// `Campo2` (answer field 2), one of the Resp_Send* lists of mr6000v100.h. Null when the
// command's own names stay.
RESPUESTAS RespuestasDeRegistro(int Version, unsigned char CodOper, const char* Campo2);

// Shows a configuration answer (field 2 of AEh, A8h): items "name=value" separated by "|",
// one "%45.45s = %s\n" line per item that has exactly one "=". At most 100 items of the first
// 2000 characters; an item is looked at in its first 200 characters.
void MostrarItemsConfiguracion(const char* Campo2);

}  // namespace MR6000V100

// The M-TRV-7300-FAR (identifier 68): the configuration dialog has a 14th parameter, the
// power-saving timeout (letter F). The interception table puts these members into ADh and AEh.
namespace M7300V100 {

int ActionConfig(unsigned char CodOper, char* Buffer, int Room, bool OnlyCheck);
int ActionSetConfig(unsigned char CodOper, char* Buffer, int Room);
int ActionGetConfig(unsigned char CodOper, char* Buffer, int Room);

}  // namespace M7300V100
