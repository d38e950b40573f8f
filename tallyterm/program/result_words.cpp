#include "result_words.h"

namespace {

const char* LinkMeaning(int result) {
    switch (result) {
        case -1:
            return "sin conexión, o interrumpido por el operador";
        case -2:
            return "enlace no inicializado, o comando demasiado largo";
        case -3:
            return "el enlace está ocupado con otro intercambio";
        case -10:
            return "intercambio interrumpido";
        case -12:
            return "modo Epson: fallaron todos los envíos";
        case -13:
            return "el impresor no dio una respuesta válida en ningún reintento";
        case -14:
            return "sin acuse de recibo del impresor";
        case -18:
            return "modo Epson: el impresor rechazó la respuesta (NAK)";
        default:
            return "error de comunicación";
    }
}

const char* ServerMeaning(int result) {
    switch (result) {
        case -1:
            return "sin conexión, o interrumpido por el operador";
        case -12:
            return "no se pudo abrir el socket";
        case -13:
            return "puerto o nombre del servidor erróneo";
        case -14:
            return "no se pudo conectar con el servidor";
        case -15:
            return "no se pudo enviar el comando al servidor";
        case -16:
            return "el servidor cerró la conexión o falló la recepción";
        case -17:
            return "el servidor no respondió a tiempo";
        default:
            return "error de comunicación";
    }
}

}  // namespace

std::string ResultInWords(int result, bool net_client) {
    return std::string(net_client ? ServerMeaning(result) : LinkMeaning(result)) + " (resultado " +
           std::to_string(result) + ")";
}
