#include "status_words.h"

namespace {

const char* const kPrinterBits[16] = {
    "Impresor Ocupado",
    nullptr,
    "Error Mecánico de Impresor",
    "Impresor Off-Line",
    "Falta Papel Journal",
    "Falta Papel Receipt",
    "Buffer de impresión lleno",
    "Buffer de impresión vacío",
    "Cobertura de Slip abierta",
    "Papel presente en Slip",
    "Cobertura de validación abierta",
    "Papel presente en validación",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

const char* const kFiscalBits[16] = {
    "Memoria Fiscal dañada",
    "Memoria de trabajo no consistente",
    nullptr,
    "Comando no reconocido",
    "Campo de datos invalido",
    "Comando invalido para el estado fiscal",
    "Desborde de acumulador",
    "Memoria fiscal llena",
    "Memoria fiscal casi llena",
    "Memoria Fiscal inicializada",
    nullptr,
    "Error en reloj",
    "Documento fiscal abierto",
    "Documento abierto",
    "Comando extra sobre STATPRN",
    nullptr,
};

}  // namespace

const char* PrinterStatusBit(int bit) {
    return bit >= 0 && bit < 16 ? kPrinterBits[bit] : nullptr;
}
const char* FiscalStatusBit(int bit) {
    return bit >= 0 && bit < 16 ? kFiscalBits[bit] : nullptr;
}
