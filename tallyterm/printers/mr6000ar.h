// RG3561 printer support (identifiers 64, 66, 67, 68): the status-word classes and the
// analysis of the status answer. The family's command set and its dialogs come later.
#pragma once

#include <cstdint>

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

// Explains a status answer of an RG3561 printer: field 2 the auxiliary status (four
// hexadecimal digits), field 3 the internal state and field 4 the document in progress (both
// decimal). Missing fields read as empty.
void AnalizarRespuestaStatus(const char* const* Fields, int NFields);

}  // namespace MR6000V100
