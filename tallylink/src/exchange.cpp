// MandaPaqueteFiscal: one command, its acknowledgement and its answer, with the retry rules of
// the protocol; and the local status request sent after an answer time-out under the new
// protocol.
#include <cstring>
#include <string_view>

#include "ansi_mode.h"
#include "framing.h"
#include "link_internal.h"
#include "receiver.h"
#include "record_lock.h"

namespace {

constexpr unsigned char kStatusRequest = 0xA1;
constexpr unsigned char kAttributeByte = 0xF4;

// Per-record scratch: the caller's command after conversion, and answers that were lost by an
// earlier exchange. Per record so that exchanges on different records may overlap.
struct ExchangeScratch {
    char command[TALLY_BUFFER_SIZE];
    char lost_answer[TALLY_BUFFER_SIZE];
};
ExchangeScratch scratch[TALLY_PORT_COUNT];

// Holds the record lock for the rest of the exchange; every return releases it.
class HeldLock {
  public:
    explicit HeldLock(int handle) : handle_(handle) {}
    ~HeldLock() { EndAtomic(handle_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    int handle_;
};

// ANSI mode: the caller's text becomes code page 850 from the second byte on. The command
// code is never converted, and the first F4h (an attribute byte of the printer) is kept as it
// is even when the bytes after it would read as UTF-8.
std::size_t ConvertToPrinter(const char* command, char* out, std::size_t out_size) {
    std::string_view text(command);
    if (text.empty()) {
        out[0] = '\0';
        return 0;
    }
    out[0] = text[0];
    std::size_t n = 1;
    std::string_view rest = text.substr(1);
    std::size_t attribute = rest.find(static_cast<char>(kAttributeByte));
    if (attribute != std::string_view::npos && n + 1 < out_size) {
        n += AnsiToPrinter(rest.substr(0, attribute), out + n, out_size - n);
        if (n + 1 < out_size) out[n++] = static_cast<char>(kAttributeByte);
        rest = rest.substr(attribute + 1);
    }
    n += AnsiToPrinter(rest, out + n, out_size - n);
    out[n] = '\0';
    return n;
}

// Bytes the command takes on the wire in ANSI mode: the command code and the first F4h as
// they are, everything else as converted.
std::size_t ConvertedLength(const char* command) {
    std::string_view text(command);
    if (text.empty()) return 0;
    std::size_t n = 1;
    std::string_view rest = text.substr(1);
    std::size_t attribute = rest.find(static_cast<char>(kAttributeByte));
    if (attribute != std::string_view::npos) {
        n += AnsiToPrinterLength(rest.substr(0, attribute)) + 1;
        rest = rest.substr(attribute + 1);
    }
    return n + AnsiToPrinterLength(rest);
}

// Copies the command into the record's scratch; its length, or -1 when it does not fit. The
// limit holds for the bytes that go on the wire, after the ANSI conversion.
int PrepareCommand(int handle, const char* command) {
    char* out = scratch[handle].command;
    const bool ansi = Puertos[handle].OpenMode == 1;
    const std::size_t length = ansi ? ConvertedLength(command) : std::strlen(command);
    const std::size_t limit = LoadSetting(New_Protocol) ? kMaxCommandNew : kMaxCommandOld;
    if (length > limit) return -1;
    if (ansi) {
        ConvertToPrinter(command, out, TALLY_BUFFER_SIZE);
    } else {
        std::memcpy(out, command, length + 1);
    }
    return static_cast<int>(length);
}

void SendControl(Puerto& p, unsigned char byte) {
    p.SendByte(p.Handle, static_cast<char>(byte));
}

// Input already waiting before a send is an answer nobody read; acknowledge and drop it.
void AckLostAnswers(int handle, bool epson) {
    Puerto& p = Puertos[handle];
    FISdebug("Testeando BufferEmpty()... ");
    if (p.BufferEmpty(p.Handle) != 0) return;
    FISdebug("ACKeando respuestas perdidas...");
    char* lost = scratch[handle].lost_answer;
    while (p.BufferEmpty(p.Handle) == 0 && GetAnswer(handle, lost, TALLY_BUFFER_SIZE) == 0) {
        if (!epson) SendControl(p, ctl::ACK);
        FISdebug("Respuesta perdida: %s", lost);
    }
}

// Send phase of a cycle: 0 acknowledged (or sent, in Epson mode), -10 aborted, -1 out of
// attempts.
int SendWithAck(int handle, int attempts, bool epson) {
    Puerto& p = Puertos[handle];
    for (int a = 0; a < attempts; ++a) {
        if (AbortIsRequested(p)) {
            FISdebug("Aborción para MandaPaquete (Bucle)");
            return -10;
        }
        FISdebug("Envio el comando: %s", p.Packet);
        if (p.SendCommand(p.Handle, p.Packet) != 0) {
            FISdebug("Error enviando el comando");
            continue;
        }
        if (epson) return 0;
        FISdebug("Espero el ACK");
        int ack = GetAck(handle);
        if (AbortIsRequested(p)) {
            FISdebug("MandaPaquete retorna por aborción");
            return -10;
        }
        if (ack == ctl::ACK) {
            FISdebug("ACK a comando");
            return 0;
        }
        FISdebug("%s esperando ACK", ack == ctl::NAK ? "NAK" : "TIMEOUT");
    }
    return -1;
}

struct AnswerPhase {
    int result;        // 1 = no answer accepted in this cycle, else the exchange's result
    int last_attempt;  // result of the last GetAnswer
    bool sequence_retry;
};

// Answer phase of a cycle: reads answers until one with the expected packet number arrives,
// or the attempts, a time-out or an abort end it.
AnswerPhase ReceiveAnswer(int handle, int attempts, bool epson, bool new_protocol) {
    Puerto& p = Puertos[handle];
    AnswerPhase phase{1, 0, false};
    for (int a = 0; a < attempts; ++a) {
        FISdebug("A esperar la respuesta");
        std::memset(p.Answer, 0, sizeof p.Answer);
        int rc = GetAnswer(handle, p.Answer, TALLY_BUFFER_SIZE);
        phase.last_attempt = rc;
        if (rc == 0) {
            phase.sequence_retry = false;
            FISdebug(epson ? "Vino la respuesta <%s>" : "Vino la respuesta <%s>; Mando ACK",
                     p.Answer);
            FISdebug("Longitud de respuesta: %d bytes", static_cast<int>(std::strlen(p.Answer)));
            if (!epson && p.SendByte(p.Handle, static_cast<char>(ctl::ACK)) != 0) {
                FISdebug("Error enviando ACK a la respuesta");
                continue;
            }
            int command_at = (new_protocol && !epson) ? 3 : 2;
            int received = static_cast<unsigned char>(p.Answer[1]);
            int command = static_cast<unsigned char>(p.Answer[command_at]);
            p.RxPacketNumber = received;
            p.ExpectedPacketNumber = p.PacketNumber;
            if (received != p.PacketNumber) {
                if (LoadSetting(CommandRetries) == 1) phase.sequence_retry = true;
                FISdebug("Err Nro Paq Espero %d, vino %d", p.ExpectedPacketNumber, received);
                continue;
            }
            p.RxCommand = command;
            phase.result = (!epson && command == kStatusRequest) ? -9 : 0;
            return phase;
        }
        if (rc == -4 || rc == -18) {
            FISdebug(rc == -4 ? "TIMEOUT recibiendo la respuesta" : "NAK al comando");
            if (AbortIsRequested(p)) {
                FISdebug("Se aborta");
                phase.result = -10;
            }
            return phase;
        }
        if (rc == -10) {
            FISdebug("Aborción MandaPaq desde GetAnswer");
            phase.result = -10;
            return phase;
        }
        FISdebug("Mando NAK a la respuesta");
        SendControl(p, ctl::NAK);
    }
    return phase;
}

// The local status request after an answer time-out under the new protocol.
void SendStatPrnLocal(int handle) {
    if (LoadSetting(ModoEpson)) return;
    Puerto& p = Puertos[handle];
    FISdebug("Envio de STATPRN local");
    char packet[10] = {static_cast<char>(ctl::STX), static_cast<char>(p.PacketNumber),
                       static_cast<char>(ctl::ESC), static_cast<char>(kStatusRequest),
                       static_cast<char>(ctl::ETX)};
    FormatChecksum(PacketSum(packet, 5), false, packet + 5);
    packet[9] = '\0';
    if (p.BufferEmpty(p.Handle) == 0) {
        FISdebug("Recibiendo respuestas perdidas...");
        while (GetAnswer(handle, p.Answer, TALLY_BUFFER_SIZE) == 0) SendControl(p, ctl::ACK);
    }
    p.SendCommand(p.Handle, packet);
    int ack = GetAck(handle);
    if (ack == ctl::ACK) {
        FISdebug("ACK a comando");
        FISdebug("Espero la respuesta");
        if (GetAnswer(handle, p.Answer, TALLY_BUFFER_SIZE) == 0) {
            FISdebug("Envio el ACK");
            SendControl(p, ctl::ACK);
        }
    } else {
        FISdebug("%s esperando ACK", ack == ctl::NAK ? "NAK" : "TIMEOUT");
    }
    FISdebug("Fin de STATPRN local\n");
}

}  // namespace

int MandaPaqueteFiscal(int handle, const char* command) {
    if (CheckRecordAccess(handle) != 0) return -2;
    if (command == nullptr) {
        FISdebug("Comando nulo (Handler %d)", handle);
        return -2;
    }
    Puerto& p = Puertos[handle];
    if (!EnsureRecordLock(handle)) {
        FISdebug("No pude crear semáforo de exclusión");
        return -3;
    }
    if (CheckAtomic(handle) != 0) {
        FISdebug(
            "Intento de mandar un paquete mientras se está procesando (Handler %d, Buffer "
            "[%.30s])",
            handle, command);
        return -3;
    }
    HeldLock held(handle);
    // Cleared only once the record is ours: an abort meant for a running exchange must not be
    // swallowed by a caller that was waiting for it.
    StoreSetting(p.AbortRequested, 0);
    int length = PrepareCommand(handle, command);
    if (length < 0) {
        FISdebug("Comando demasiado largo (Handler %d, %d bytes)", handle,
                 static_cast<int>(std::strlen(command)));
        return -2;
    }
    const int retries = LoadSetting(CommandRetries);
    const bool epson = LoadSetting(ModoEpson) != 0;
    const bool new_protocol = LoadSetting(New_Protocol) != 0;
    const int attempts = retries == 1 ? 1 : 3;
    IncrementPacketNumber(handle);
    ArmaPaqueteFiscal(handle, scratch[handle].command);

    bool sequence_retry = false;
    for (int cycle = 0; cycle < retries || sequence_retry; ++cycle) {
        AckLostAnswers(handle, epson);
        int sent = SendWithAck(handle, attempts, epson);
        if (sent == -10) return -10;
        if (sent != 0) {
            if (epson) {
                FISdebug("Demasiados reintentos enviando el comando.");
                return -12;
            }
            FISdebug("Demasiados reintentos esperando el ACK. Retorna ERROR.");
            return -14;
        }
        AnswerPhase phase = ReceiveAnswer(handle, attempts, epson, new_protocol);
        if (phase.result != 1) return phase.result;
        // One more cycle for each wrong packet number in this cycle, never an endless run.
        sequence_retry = phase.sequence_retry;
        if (!epson && new_protocol && phase.last_attempt == -4) SendStatPrnLocal(handle);
        FISdebug("ReEnvio comando ...");
    }
    FISdebug("MandaPaqueteFiscal retorna ERROR");
    return -13;
}
