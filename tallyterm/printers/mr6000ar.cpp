// RG3561 printer support: the status analysis.
#include "mr6000ar.h"

#include <cstdlib>
#include <map>

#include "mr6000v100.h"
#include "utils.h"
#include "xntoi.h"

namespace MR6000V100 {

namespace {

using TVL::Argentina::RG3561::Tarvo_Funcs::EstadoAuxiliar;
namespace TF = TVL::Argentina::RG3561::Tarvo_Funcs;

const char SinMensaje[] = "<No hay mensaje disponible para este estado>\n";

const std::map<TF::EstadosFiscales, const char*>& MapaEstadosFiscales() {
    static const std::map<TF::EstadosFiscales, const char*> mapa = {
        {TF::DESCONOCIDO, "Estado desconocido"},
        {TF::NO_INICIALIZADO, "CF No Incializado"},
        {TF::INICIO_JORNADA_FISCAL, "Inicio Jornada Fiscal"},
        {TF::EN_JORNADA_FISCAL, "En Jornada Fiscal"},
        {TF::VENDIENDO_ITEMS, "Vendiendo items"},
        {TF::IMPRIMIENDO_TEXTO_FISCAL, "Imprimiendo texto fiscal"},
        {TF::PAGANDO, "Pagando"},
        {TF::INGRESANDO_OTROS_TRIBUTOS, "Ingresando otros tributos"},
        {TF::REALIZANDO_OPERACION_AJUSTE, "Realizando operación ajuste"},
        {TF::REALIZANDO_OPERACION_GLOBAL_IVA, "Realizando operación global IVA"},
        {TF::REALIZANDO_OPERACION_ANTICIPO, "Realizando operación anticipo"},
        {TF::IMPRIMIENDO_LINEAS_RECIBO, "Imprimiendo lineas de recibo"},
        {TF::IMPRIMIENDO_TEXTO_NO_FISCAL, "Imprimendo texto no fiscal"},
        {TF::CINTA_AUDITORIA_CASI_LLENA, "Cinta de auditoría completa, esperando última zeta"},
        {TF::CINTA_AUDITORIA_LLENA, "Cinta de auditoría completa"},
        {TF::CONTROLADOR_FISCAL_ESPERANDO_BAJA, "Controlador fiscal esperando baja"},
        {TF::CONTROLADOR_FISCAL_DADO_DE_BAJA, "Controlador fiscal dado de baja"},
        {TF::CONTROLADOR_FISCAL_BLOQUEADO, "Controlador fiscal bloqueado"},
    };
    return mapa;
}

// Flag 7 (cashier active) has no text and is never shown.
const std::map<EstadoAuxiliar::Bits, const char*>& MapaEstadosAuxiliares() {
    static const std::map<EstadoAuxiliar::Bits, const char*> mapa = {
        {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_LLENA, "Memoria de auditoría llena"},
        {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_CASI_LLENA, "Memoria de auditoría casi llena"},
        {EstadoAuxiliar::BIT_DATOS_CLIENTE_ALMACENADOS, "Datos de cliente almacenados"},
        {EstadoAuxiliar::BIT_CODIGO_BARRAS_ALMACENADO, "Código de barras almacenado"},
        {EstadoAuxiliar::BIT_MODO_ENTRENAMIENTO, "Operando en modo entrenamiento"},
        {EstadoAuxiliar::BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO,
         "El último comprobante fue cancelado"},
    };
    return mapa;
}

const char* Campo(const char* const* Fields, int NFields, int i) {
    return (Fields != nullptr && i < NFields && Fields[i] != nullptr) ? Fields[i] : "";
}

void MostrarAuxiliar(const char* campo) {
    char digitos[5] = {'0', '0', '0', '0', '\0'};  // a short field reads as padded with zeros
    for (int i = 0; i < 4 && campo[i] != '\0'; ++i) digitos[i] = campo[i];
    const EstadoAuxiliar aux(static_cast<std::uint16_t>(xntoi(digitos, 4)));
    ShowLine("\n\nSignificado del estado auxiliar [%04X]: \n", aux.ToInteger());
    bool hubo = false;
    for (const auto& [bit, texto] : MapaEstadosAuxiliares()) {
        if (aux.Test(bit)) {
            ShowLine("%s\n", texto);
            hubo = true;
        }
    }
    if (!hubo) ShowLine("%s", SinMensaje);
}

void MostrarEstadoInterno(const char* campo) {
    // Read as the printer's unsigned number: "-1" shows as 4294967295.
    const unsigned estado = static_cast<unsigned>(std::strtol(campo, nullptr, 10));
    ShowLine("\nEstado interno [%u]: \n", estado);
    const auto& mapa = MapaEstadosFiscales();
    const auto it = estado <= TF::CONTROLADOR_FISCAL_BLOQUEADO
                        ? mapa.find(static_cast<TF::EstadosFiscales>(estado))
                        : mapa.end();
    if (it != mapa.end()) {
        ShowLine("%s\n", it->second);
    } else {
        ShowLine("%s", SinMensaje);
    }
}

void MostrarComprobante(const char* campo) {
    ShowLine("\nComprobante en curso: \n");
    const unsigned documento = static_cast<unsigned>(std::strtol(campo, nullptr, 10));
    if (documento == 0) {
        ShowLine("Actualmente no hay un documento abierto\n");
        return;
    }
    for (const TIPODOCUMENTO* d = StDoc; d->Valor != 0; ++d) {
        if (d->Valor == documento) {
            ShowLine("Documento Actual: %s\n", d->Mensaje);
            return;
        }
    }
}

}  // namespace

void AnalizarRespuestaStatus(const char* const* Fields, int NFields) {
    MostrarAuxiliar(Campo(Fields, NFields, 2));
    MostrarEstadoInterno(Campo(Fields, NFields, 3));
    MostrarComprobante(Campo(Fields, NFields, 4));
}

}  // namespace MR6000V100
