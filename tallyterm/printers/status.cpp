// Status decoding and display.
#include "status.h"

#include <cstdlib>
#include <cstring>

#include "modelos.h"
#include "mr300vev100.h"
#include "mr6000ar.h"
#include "utils.h"
#include "xntoi.h"

namespace {

const char SinMensaje[] = "<No hay mensaje disponible para éste estado>\n";

// Answer field `i`, or "" when the answer is shorter.
const char* Campo(const char* const* Fields, int NFields, int i) {
    return (Fields != nullptr && i < NFields && Fields[i] != nullptr) ? Fields[i] : "";
}

// The first four characters of a field, a short field completed with zeros, so that the
// hexadecimal readers never look past its end.
struct CuatroDigitos {
    char d[5] = {'0', '0', '0', '0', '\0'};
    explicit CuatroDigitos(const char* campo) {
        for (int i = 0; i < 4 && campo[i] != '\0'; ++i) d[i] = campo[i];
    }
};

// Auxiliary status in two bytes: the low byte is a state, the whole word carries flag bits.
void MostrarDosBytes(const MODELO& m, const char* campo) {
    const CuatroDigitos aux(campo);
    const int bajo = xntoi(aux.d + 2, 2);
    const unsigned todo = static_cast<unsigned>(xntoi(aux.d, 4));
    ShowLine("\n\nSignificado del estado auxiliar: \n\n");
    if (campo[0] == '\0') {  // missing from the answer: nothing to explain
        ShowLine("%s", SinMensaje);
        return;
    }
    ShowLine("Byte Inferior [%02X]: \n", bajo);
    bool hubo = false;
    for (const ESTADOVALOR* e = m.StatLow; e != nullptr && e->Valor != ESTADOVALOR_FIN; ++e) {
        // Values are compared as signed characters, so a low byte from 80h up never matches.
        if (static_cast<signed char>(e->Valor) == bajo) {
            ShowLine("%s.\n", e->Mensaje);
            hubo = true;
            break;
        }
    }
    if (!hubo) ShowLine("%s", SinMensaje);
    ShowLine("\nByte Superior [%c%c] : \n", aux.d[0], aux.d[1]);
    hubo = false;
    for (const ESTADOMASCARA* e = m.StatHigh; e != nullptr && e->Mascara != 0; ++e) {
        if ((e->Mascara & todo) != 0) {
            ShowLine("%s.\n", e->Mensaje);
            hubo = true;
        }
    }
    if (!hubo) ShowLine("%s", SinMensaje);
}

// Document field: the open document's type in the high byte, or the fate of the last one.
void MostrarDocumento(const MODELO& m, const char* campo, const char* palabra) {
    const unsigned valor = static_cast<unsigned>(xntoi(CuatroDigitos(campo).d, 4));
    ShowLine("\nEstado del documento: \n");
    if (campo[0] == '\0') {
        ShowLine("%s", SinMensaje);
        return;
    }
    if ((valor & 0xFF00u) != 0) {
        const unsigned tipo = valor >> 8;
        for (const TIPODOCUMENTO* d = m.StDoc; d != nullptr && d->Valor != 0; ++d) {
            if (d->Valor == tipo) {
                ShowLine("Documento Actual: %s\n", d->Mensaje);
                break;
            }
        }
        return;
    }
    if (valor == 1) ShowLine("<El documento anterior fue %s>\n", palabra);
    ShowLine("Actualmente no hay un documento abierto\n");
}

// One-character auxiliary status (Chile, México).
void MostrarUnCaracter(const MODELO& m, const char* campo) {
    ShowLine("\n\nSignificado del estado auxiliar: \n\n");
    for (const ESTADOVALOR* e = m.StatLow; e != nullptr && e->Valor != ESTADOVALOR_FIN; ++e) {
        if (e->Valor == campo[0] && campo[0] != '\0') {
            ShowLine("%s.\n", e->Mensaje);
            return;
        }
    }
    if (campo[0] == '\0') ShowLine("%s", SinMensaje);
}

// Answer of the Venezuelan status command 38h: the state as a decimal number.
void MostrarEstadoVenezuela(const char* campo) {
    ShowLine("\n\nSignificado del estado auxiliar [%s]: \n", campo);
    if (campo[0] == '\0') {
        ShowLine("%s", SinMensaje);
        return;
    }
    const long valor = std::strtol(campo, nullptr, 10);
    for (const ESTADOVALOR* e = MR300VEV100::StAux_IF; e->Valor != ESTADOVALOR_FIN; ++e) {
        if (e->Valor == valor) {
            ShowLine("%s.\n", e->Mensaje);
            return;
        }
    }
}

}  // namespace

void CheckFiscalStatus(int Version, int status) {
    status &= 0xFFFF;
    ShowLine("Fiscal Status: [%04x]\n", status);
    if (status == 0) return;
    const MODELO* m = GetModelo(Version);
    if (m == nullptr || m->FiscalStatus == nullptr) return;
    for (int bit = 0; bit < 16; ++bit) {
        if ((status & (1 << bit)) != 0 && m->FiscalStatus[bit] != nullptr) {
            ShowLine("%s\n", m->FiscalStatus[bit]);
        }
    }
}

void CheckPrinterStatus(int Version, int status) {
    status &= 0xFFFF;
    ShowLine("\nPrinter Status: [%04x]\n", status);
    if (status == 0) return;
    const MODELO* m = GetModelo(Version);
    if (m == nullptr) return;
    for (int bit = 0; bit < 15; ++bit) {
        const bool set = (status & (1 << bit)) != 0;
        if (bit == 14 && m->ManejaCajon) {
            // The drawer is reported either way; which bit value means "open" depends on
            // the model's wiring.
            const bool abierto = (m->CondicionCajon == LOGICA_NEGATIVA) ? set : !set;
            ShowLine("Cajón de dinero %s\n", abierto ? "abierto" : "cerrado");
        } else if (set && m->PrinterStatus != nullptr && m->PrinterStatus[bit] != nullptr) {
            ShowLine("%s\n", m->PrinterStatus[bit]);
        }
    }
}

std::vector<std::string> ErroresDeEstado(int Version, int fiscal, int printer) {
    constexpr int kFiscalErrors = 0x80FB;
    constexpr int kPrinterErrors = 0x003C;
    std::vector<std::string> errors;
    const MODELO* m = GetModelo(Version);
    if (m == nullptr) return errors;
    for (int bit = 0; bit < 16; ++bit) {
        const int mask = 1 << bit;
        if ((fiscal & kFiscalErrors & mask) && m->FiscalStatus && m->FiscalStatus[bit]) {
            errors.emplace_back(m->FiscalStatus[bit]);
        }
    }
    for (int bit = 0; bit < 16; ++bit) {
        const int mask = 1 << bit;
        if ((printer & kPrinterErrors & mask) && m->PrinterStatus && m->PrinterStatus[bit]) {
            errors.emplace_back(m->PrinterStatus[bit]);
        }
    }
    return errors;
}

void MostrarSignificadoEstado(int Version, unsigned char CodOper, const char* const* Fields,
                              int NFields) {
    const bool latino = EsImpresorPanama(Version) || EsImpresorVenezuela(Version);
    if (!(CodOper == 0x2A || (CodOper == 0x38 && latino))) return;
    const MODELO* m = GetModelo(Version);
    if (m == nullptr) return;
    auto campo = [&](int i) { return Campo(Fields, NFields, i); };

    if (Version == VER_CHILE || Version == VER_PRN690C || Version == VER_PRNMEX ||
        Version == VER_CHILEAUD) {
        MostrarUnCaracter(*m, campo(Version == VER_PRNMEX ? 2 : 3));
    } else if (EsImpresorVenezuela(Version) && CodOper == 0x38) {
        MostrarEstadoVenezuela(campo(3));
    } else if (latino) {
        MostrarDosBytes(*m, campo(2));
        MostrarDocumento(*m, campo(3), "anulado");
    } else if (MR6000V100::EsModeloRG3561(Version)) {
        MR6000V100::AnalizarRespuestaStatus(Fields, NFields);
    } else {
        MostrarDosBytes(*m, campo(3));
        if (m->StDoc != nullptr) MostrarDocumento(*m, campo(5), "cancelado");
    }
}
