// Entry points that read what the last exchange left in a record, or poke the link directly.
#include <cstring>
#include <string_view>

#include "ansi_mode.h"
#include "framing.h"
#include "link_internal.h"
#include "record_lock.h"
#include "socket.h"

namespace {

// Common checks of UltimaRespuesta and UltimoStatus; 0 when the record's lock was taken.
int EnterForReading(int handle, const char* busy_message) {
    if (!HandleInRange(handle)) return -1;
    if (!RecordIsInitialised(handle)) {
        FISdebug("Puerto no inicializado (%d)", handle);
        return -1;
    }
    if (!RecordHasLock(handle)) {
        FISdebug("Aún no se ha mandado ningún paquete");
        return -7;
    }
    if (CheckAtomic(handle) != 0) {
        FISdebug("%s", busy_message);
        return -3;
    }
    return 0;
}

// The answer's fields start after STX, packet number, ESC (new protocol), command and FS.
int AnswerTextOffset() {
    return LoadSetting(New_Protocol) ? 5 : 4;
}

}  // namespace

int UltimaRespuesta(int handle, char* buffer, unsigned int size) {
    if (buffer == nullptr || size == 0) {
        FISdebug("UltimaRespuesta: buffer inválido (Handler %d)", handle);
        return -1;
    }
    int rc = EnterForReading(handle, "Intento de recuperar respuesta mientras se está procesando");
    if (rc != 0) return rc;
    Puerto& p = Puertos[handle];
    std::string_view text(p.Answer + AnswerTextOffset(),
                          strnlen(p.Answer + AnswerTextOffset(),
                                  sizeof p.Answer - static_cast<std::size_t>(AnswerTextOffset())));
    if (text.empty()) {
        FISdebug("No hay respuesta valida");
        EndAtomic(handle);
        return -8;
    }
    text.remove_suffix(1);  // the ETX
    if (p.OpenMode == 1) {
        PrinterToAnsi(text, buffer, size);
    } else {
        std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    FISdebug("Devuelvo respuesta: <%s>", buffer);
    EndAtomic(handle);
    return 0;
}

int UltimoStatus(int handle, unsigned short* fiscal, unsigned short* printer) {
    if (fiscal == nullptr || printer == nullptr) {
        FISdebug("UltimoStatus: puntero nulo (Handler %d)", handle);
        return -1;
    }
    int rc = EnterForReading(handle, "Intento de recuperar status mientras se está procesando");
    if (rc != 0) return rc;
    Puerto& p = Puertos[handle];
    FISdebug("Buffer: %s", p.Answer);
    int at = AnswerTextOffset();
    *printer = static_cast<unsigned short>(xtoi(p.Answer + at));
    *fiscal = static_cast<unsigned short>(xtoi(p.Answer + at + 5));
    FISdebug("Ret OK: Printer Status [%04Xh] [%d] Fiscal Status [%04Xh] [%d]", *printer,
             static_cast<short>(*printer), *fiscal, static_cast<short>(*fiscal));
    EndAtomic(handle);
    return 0;
}

int ObtenerNumeroDePaquetes(int handle, int* expected, int* received, int* command) {
    int ignored[3];
    if (expected == nullptr) expected = &ignored[0];
    if (received == nullptr) received = &ignored[1];
    if (command == nullptr) command = &ignored[2];
    *expected = *received = *command = 0;
    if (CheckRecordAccess(handle) != 0) return -2;
    const Puerto& p = Puertos[handle];
    *expected = p.ExpectedPacketNumber;
    *received = p.RxPacketNumber;
    *command = p.RxCommand;
    return 0;
}

int EnviarByte(int handle, int byte) {
    if (CheckRecordAccess(handle) != 0) return -2;
    // The byte waits for a running exchange rather than landing in the middle of its packet,
    // and the device cannot be closed under it.
    DeviceHold hold(handle);
    Puerto& p = Puertos[handle];
    p.SendByte(p.Handle, static_cast<char>(byte));
    return 0;
}
