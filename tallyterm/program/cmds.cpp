#include "cmds.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "command_header.h"
#include "modelos.h"
#include "sending.h"
#include "split.h"
#include "state.h"
#include "tallylink.h"
#include "tallyterm.h"
#include "utils.h"

int FlagNewProtocol = 0;

namespace {

constexpr char kFS = 0x1C;
constexpr char kStatusRequest[] = "*";
constexpr char kVersionRequest[] = "\x7f";
constexpr const char kSearching[] = "Buscando controlador fiscal";
constexpr const char kNotFound[] = "El controlador fiscal NO fue encontrado !";
constexpr const char kFound[] = "Controlador fiscal detectado";
constexpr const char kSearchStopped[] = "Búsqueda del controlador fiscal detenida con ESC.";
constexpr unsigned short kNoVersionRequest = 0x0008;  // fiscal status bit
constexpr int kStatusFields = 50;
constexpr int kVersionFields = 10;

// `text` starts with `prefix`, letters compared without regard to case.
bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (std::toupper(static_cast<unsigned char>(*text)) !=
            std::toupper(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

void CheckSearchStop();

int SendStatusRequest() {
    const int result =
        EnviarComando(CommHandler, kStatusRequest, &FiscalStatus, &PrinterStatus, FiscalAnswer);
    if (DiscoveringModel) CheckSearchStop();
    return result;
}

[[noreturn]] void StopSearch() {
    // On a line of its own, not after the dots; the shell's prompt then on the next.
    ShowLine("\n%s\n", kSearchStopped);
    FISdebug("%s", kSearchStopped);
    std::exit(1);
}

// ESC typed during the search (seen by the library's idle handler in a wait, or here between
// two exchanges) ends it; any other key typed meanwhile is dropped.
void CheckSearchStop() {
    if (SearchStoppedByOperator() || ESCPressed()) StopSearch();
}

// A pause of the search that ESC ends at once.
void SearchPause(unsigned long ms) {
    constexpr unsigned long kStep = 100;
    for (unsigned long waited = 0; waited < ms; waited += kStep) {
        CheckSearchStop();
        Delay(kStep);
    }
    CheckSearchStop();
}

// One dot of the search.
void SearchDot() {
    ShowLine(".");
    CheckSearchStop();
}

[[noreturn]] void NotFound() {
    ShowLine("\n%s\n", kNotFound);
    FISdebug("%s", kNotFound);
    std::exit(1);
}

// Serial line: every speed in turn, each also in Epson mode when the printer does not
// acknowledge. Returns the speed found.
long SearchSerialSpeed() {
    for (long speed : Baudios) {
        SearchDot();
        CambiarVelocidad(CommHandler, speed);
        SearchPause(500);
        FISdebug("* %s %ld", "Probando velocidad", speed);
        SendACK();
        const int result = SendStatusRequest();
        if (result == 0) return speed;
        if (result == -14 && !UtilizarProtocoloEpson) {
            ShowLine(".");
            SetModoEpson(1);
            if (SendStatusRequest() == 0) return speed;  // the library stays in Epson mode
            SetModoEpson(0);
        }
    }
    NotFound();
}

// The speed change command of the model: A6h on Panamanian printers, A0h elsewhere.
unsigned char SpeedChangeCode(int Version) {
    return EsImpresorPanama(Version) ? 0xA6 : 0xA0;
}

}  // namespace

int CheckController() {
    if (NetClientMode) {
        ShowLine("Debe especificar el modelo del impresor.\n");
        std::exit(1);
    }
    ShowLine("%s ", kSearching);
    FISdebug("%s...", kSearching);
    const int old_retries = SetCommandRetries(1);

    if (NetworkMode) {
        bool found = false;
        for (int attempt = 0; attempt < 3 && !found; ++attempt) {
            SearchDot();
            found = SendStatusRequest() == 0;
        }
        if (!found) {
            if (!UtilizarProtocoloEpson) {
                // Through a converter only the normal framing is tried.
                ShowLine("\n%s\nNo se probó el modo Epson: si el impresor lo usa, pruebe con -z.\n",
                         kNotFound);
                FISdebug("%s", kNotFound);
                std::exit(1);
            }
            NotFound();
        }
        ShowLine("\n%s.\n", kFound);
        SendStatusRequest();
    } else {
        BaudRate = SearchSerialSpeed();
        ShowLine("\n%s a %ld baudios\n", kFound, BaudRate);
        FISdebug("%s a %ld baudios", kFound, BaudRate);
    }

    // Identification by the status answer: printers without the version request.
    char status_answer[FISCAL_BUFFER_SIZE];
    std::memcpy(status_answer, FiscalAnswer, sizeof status_answer);
    status_answer[sizeof status_answer - 1] = '\0';
    const char* fields[kStatusFields];
    const char* previous = setfs("\x1c\n");
    const int status_fields = split2(status_answer, fields, kStatusFields);
    setfs(previous);

    int identifier = 0;
    if (FiscalStatus & kNoVersionRequest) {
        for (int i = 0; i < status_fields && identifier == 0; ++i) {
            if (StartsWithNoCase(fields[i], "KDX/M-690CA")) {
                identifier = VER_CHILEAUD;
            } else if (StartsWithNoCase(fields[i], "KDX/M-690C")) {
                identifier = VER_PRN690C;
            }
            if (identifier != 0) ShowLine("Version : %s\n", ESCPrint("%s", fields[i]));
        }
        if (identifier == 0) {
            if (status_fields == 9) {
                ShowLine("Version : %s\n", "chile");
                identifier = VER_CHILE;
            } else {
                ShowLine("%s\n", "Impresor NO reconocido");
                FISdebug("%s", "Impresor NO reconocido");
                std::exit(1);
            }
        }
    }

    // Identification by the version answer.
    if (identifier == 0) {
        SearchPause(500);
        const int version_result = EnviarComando(CommHandler, kVersionRequest, &FiscalStatus,
                                                 &PrinterStatus, FiscalAnswer);
        CheckSearchStop();
        if (version_result != 0) {
            ShowLine("No hay comunicación con el controlador\n");
            std::exit(1);
        }
        if (FiscalStatus & kNoVersionRequest) {
            const bool three = status_fields == 3;
            ShowLine("Version : Serie de Impresores %s\n", three ? "837/170/486" : "838/171/VK7");
            identifier = three ? VER_PRN_837_170_486 : VER_PRN_838_171_VK7;
        } else {
            char version_answer[FISCAL_BUFFER_SIZE];
            std::memcpy(version_answer, FiscalAnswer, sizeof version_answer);
            version_answer[sizeof version_answer - 1] = '\0';
            const char* version_fields[kVersionFields];
            previous = setfs("\x1c\n");
            const int count = split2(version_answer, version_fields, kVersionFields);
            setfs(previous);
            const char* model = count > 2 ? version_fields[2] : "";
            identifier = MatchVersion(model);
            if (identifier <= 0) {
                ShowLine("Impresor \"%s\" NO reconocido\n", ESCPrint("%s", model));
                std::exit(1);
            }
            ShowLine("Version : %s\n", ESCPrint("%s", model));
            if (ImpresorManejaStatprn(identifier)) NewProtocol();
        }
        SearchPause(2000);
    }

    SetCommandRetries(old_retries);
    return identifier;
}

int SetNewBaud(int Version, long NewBaud, int CambiarVelocidadControlador) {
    bool supported = false;
    for (long speed : Baudios) supported = supported || speed == NewBaud;
    if (!supported) {
        ShowLine("\nIntenta fijar una velocidad incorrecta !\n");
        ShowLine("\nVelocidades posibles: \n");
        for (long speed : Baudios) ShowLine("%ld ", speed);
        ShowLine("\n");
        return -1;
    }
    ShowLine("\nInicializando controlador fiscal a %ld baudios...\n", NewBaud);
    if (CambiarVelocidadControlador) {
        char command[32];
        std::snprintf(command, sizeof command, "%c%c%ld", SpeedChangeCode(Version), kFS, NewBaud);
        ShowLine("\nComando  : [%s]\n", ESCPrint("%s", command));
        EnviarComando(CommHandler, command, &FiscalStatus, &PrinterStatus, FiscalAnswer);
        int sent = 0, received = 0, echoed = 0;
        ObtenerNumeroDePaquetes(CommHandler, &sent, &received, &echoed);
        ShowLine("Respuesta: [%s]\n\n", ESCPrint("%c%c%s", echoed, kFS, FiscalAnswer));
        Delay(1000);
    }
    ShowLine("Cambiando velocidad local...\n");
    if (CambiarVelocidad(CommHandler, NewBaud) != 0) return -1;
    BaudRate = NewBaud;
    return 0;
}

int ChangeBauds(int Version) {
    CommandHeader("Cambio de Velocidad", SpeedChangeCode(Version));
    if (NetClientMode) {
        ShowLine("Comando no valido operando a traves de la red\n");
    } else {
        int length = 0;
        const char* typed = Ask("Nueva Velocidad : ", &length, 0);
        if (length > 0) SetNewBaud(Version, std::atol(typed), 1);
    }
    return WaitKey("\nPresione una tecla para continuar...\n");
}

void NewProtocol() {
    FlagNewProtocol ^= 0xFF;
    ProtocolMode(FlagNewProtocol);
}

void SendACK() {
    EnviarByte(CommHandler, 6);
}
