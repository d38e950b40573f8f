#include "receiver.h"

#include "framing.h"
#include "link_internal.h"
#include "socket.h"

namespace {

constexpr int kMaxGarbage = 500;
constexpr int kAckAnswerSize = TALLY_BUFFER_SIZE - 1;

// Answers that arrive while an acknowledgement is awaited, one buffer per record so that
// exchanges on different records never share it.
char ack_answers[TALLY_PORT_COUNT][TALLY_BUFFER_SIZE];

bool ReadByte(Puerto& p, unsigned char* byte) {
    char c = 0;
    if (p.GetByteTimed(p.Handle, &c) != 0) return false;
    *byte = static_cast<unsigned char>(c);
    return true;
}

void SendControl(Puerto& p, unsigned char byte) {
    p.SendByte(p.Handle, static_cast<char>(byte));
}

void CallKeepAliveHandlers(int byte, int handle) {
    if (KeepAliveHandlerFn plain = LoadSetting(KeepAliveHandler)) plain(byte, handle);
    if (KeepAliveHandlerStdCallFn std_call = LoadSetting(KeepAliveHandlerStdCall))
        std_call(byte, handle);
    FISdebug(byte == ctl::DC2 ? "DC2" : "DC4");
}

bool IsKeepAlive(unsigned char byte) {
    return byte == ctl::DC2 || byte == ctl::DC4;
}

}  // namespace

int GetAck(int handle) {
    Puerto& p = Puertos[handle];
    int garbage = 0;
    for (;;) {
        unsigned char byte = 0;
        if (!ReadByte(p, &byte)) {
            FISdebug("Getting ACK: TIMEOUT");
            return -1;
        }
        if (AbortIsRequested(p)) {
            FISdebug("Aborción para GetAck");
            return -10;
        }
        if (byte == ctl::STX) {
            FISdebug("Esperando ACK recibo STX. A esperar respuesta:");
            if (WaitAnswer(handle, ack_answers[handle], kAckAnswerSize) == 0) {
                FISdebug("ACK a respuesta");
                SendControl(p, ctl::ACK);
            } else {
                FISdebug("NAK a respuesta");
                SendControl(p, ctl::NAK);
            }
        } else if (byte == ctl::ACK || byte == ctl::NAK) {
            FISdebug("Recibo %s", byte == ctl::ACK ? "ACK" : "NAK");
            return byte;
        } else if (IsKeepAlive(byte)) {
            CallKeepAliveHandlers(byte, handle);
        } else if (garbage++ > kMaxGarbage) {
            FISdebug("Demasiada basura esperando ACK");
            return -1;
        }
    }
}

int GetAnswer(int handle, char* buffer, int size) {
    Puerto& p = Puertos[handle];
    int garbage = 0;
    for (;;) {
        unsigned char byte = 0;
        if (!ReadByte(p, &byte)) {
            FISdebug("TIMEOUT esperando STX");
            return -4;
        }
        if (byte == ctl::STX) return WaitAnswer(handle, buffer, size);
        if (byte == ctl::NAK && LoadSetting(ModoEpson)) {
            FISdebug("Recibi NAK al comando.");
            return -18;
        }
        if (IsKeepAlive(byte)) {
            if (AbortIsRequested(p)) {
                FISdebug("Aborción para KeepAlive/GetAnswer");
                return -10;
            }
            CallKeepAliveHandlers(byte, handle);
            continue;
        }
        if (AbortIsRequested(p)) {
            FISdebug("Aborción para GetAnswer");
            return -10;
        }
        if (garbage++ > kMaxGarbage) {
            FISdebug("Demasiada basura esperando STX");
            return -1;
        }
    }
}

int WaitAnswer(int handle, char* buffer, int size) {
    Puerto& p = Puertos[handle];
    int pos = 0;
    buffer[pos++] = static_cast<char>(ctl::STX);
    unsigned int sum = ctl::STX;
    // The STX already takes one byte of the buffer and the NUL needs one at the end.
    int remaining = size - 1;
    unsigned char byte = 0;
    // The answer is handed on as a NUL-terminated text, so a frame with a NUL inside cannot be
    // delivered whole: it is read to its end and refused like a frame with a bad checksum.
    bool has_nul = false;
    for (;;) {
        bool got = ReadByte(p, &byte);
        if (AbortIsRequested(p)) {
            FISdebug("Aborción para WaitAnswer");
            return -10;
        }
        if (!got) {
            FISdebug("Armando paquete: TIMEOUT");
            return -4;
        }
        buffer[pos] = static_cast<char>(byte);
        if (byte == ctl::ETX) {
            buffer[pos + 1] = '\0';
            FISdebug("Resp: [%s]", buffer);
            sum = (sum + ctl::ETX) & 0xFFFF;
            const int checked = Verif_CheckSum(handle, sum);
            if (checked == 0 && has_nul) {
                FISdebug("Byte NUL en la respuesta: paquete corrupto");
                return -1;
            }
            return checked;
        }
        if (byte == 0) has_nul = true;
        ++pos;
        if (--remaining <= 1) {
            buffer[pos] = '\0';
            FISdebug("Out of buffer esperando ETX");
            return -1;
        }
        sum = (sum + byte) & 0xFFFF;
    }
}

int Verif_CheckSum(int handle, unsigned int computed) {
    Puerto& p = Puertos[handle];
    char digits[5] = {'0', '0', '0', '0', '\0'};
    bool failed = false;
    for (int i = 0; i < 4 && !failed; ++i) {
        unsigned char byte = 0;
        bool got = ReadByte(p, &byte);
        if (AbortIsRequested(p)) {
            FISdebug("Aborción para Verify_Checksum");
            return -10;
        }
        if (!got) {
            FISdebug("TIMEOUT esperando CheckSum");
            failed = true;
            break;
        }
        if (byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - 32);
        if (!((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F'))) {
            FISdebug("Basura esperando CheckSum");
            failed = true;
            break;
        }
        digits[i] = static_cast<char>(byte);
    }
    unsigned int received = static_cast<unsigned int>(xtoi(digits)) & 0xFFFF;
    FISdebug("Checksum Paquete:   [0x%04X]", received);
    FISdebug("Checksum Calculado: [0x%04X]", computed);
    bool ok = !failed && received == computed;
    FISdebug("Checksum: %s", ok ? "OK" : "FAIL");
    return ok ? 0 : -1;
}
