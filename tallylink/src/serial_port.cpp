// The serial transport's operations that are the same on every platform: the record checks,
// the messages, and the retry of an open after the device was lost. The device work, and its
// recovery through ResetPort, is the platform's (serial_device.h, serial_reset.h).
#include "link_internal.h"
#include "serial.h"
#include "serial_device.h"

namespace {

// A send on a closed port: after "not found" or "access denied" the device may be back, so
// the port is reopened for the next attempt (this one still fails).
void RetryOpenAfterLoss(int h) {
    const unsigned error = Puertos[h].LastError;
    if (error == kErrorAccessDenied || error == kErrorNotFound) ResetPort(h);
}

}  // namespace

int GetComHandle(int n) {
    FISdebug("Get Com Handle port COM%d...", n);
    const int h = n - 1;
    if (!HandleInRange(h)) {
        FISdebug("Port erroneo %d", h);
        return -1;
    }
    if (!CheckPort(h)) {
        FISdebug("El port no estaba abierto. Retorno ERROR");
        return -7;
    }
    FISdebug("El port estaba abierto. Retorna el Handle");
    return h;
}

int comSendCommand(int h, const char* text) {
    if (!CheckPort(h)) {
        const unsigned error = HandleInRange(h) ? Puertos[h].LastError : 0;
        FISdebug("comSendCommand: Handler %d no inicializado, Win32LastError %u", h, error);
        if (HandleInRange(h)) RetryOpenAfterLoss(h);
        return -1;
    }
    if (send_packet(h, text) != 0) {
        FISdebug("Error mandando paquete");
        return -1;
    }
    return 0;
}

int comSendByte(int h, char byte) {
    if (!CheckPort(h)) {
        FISdebug("comSendByte: Handler (%d) invalido", h);
        if (HandleInRange(h)) RetryOpenAfterLoss(h);
        return -1;
    }
    // A zero byte is an empty string: nothing is sent, and that counts as success.
    const char text[2] = {byte, '\0'};
    return send_packet(h, text);
}

int comGetByteTimed(int h, char* byte) {
    if (!CheckPort(h)) {
        FISdebug("Handler (%d) invalido", h);
        return -1;
    }
    return read_string(h, byte, 1, kByteTimeoutMs) == -1 ? -1 : 0;
}
