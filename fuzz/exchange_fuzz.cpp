// The exchange against a printer (or a converter, or line noise) that answers with any bytes:
// the fuzz input is all the printer ever sends. The result is a documented code, the answer
// and status calls stay inside the caller's buffers and terminate them, and the exchange ends
// once the printer falls silent.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "link_internal.h"
#include "tallylink.h"

namespace {

constexpr int kHandle = 7;
FuzzInput* printer = nullptr;  // what the printer sends, byte by byte
size_t bytes_sent = 0;         // what the library sent to it

int FuzzSendByte(int, char) {
    ++bytes_sent;
    return 0;
}
int FuzzSendCommand(int, const char* text) {
    bytes_sent += std::strlen(text);
    return 0;
}
int FuzzBufferEmpty(int) {
    return 1;
}
int FuzzGetByte(int, char* byte) {
    if (printer->Empty()) return -1;  // the printer is silent: the link's time-out
    *byte = static_cast<char>(printer->Byte());
    return 0;
}
void FuzzClose(int) {}

void CheckTerminated(const char* buffer, size_t room) {
    if (std::memchr(buffer, '\0', room) == nullptr) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t flags = in.Byte();
    std::string command = in.Bytes(40);
    if (command.empty() || command[0] == '\0') command = "*";
    command = command.substr(0, command.find('\0'));

    PortInitialization();
    Puerto& p = Puertos[kHandle];
    p.Handle = kHandle;
    p.IsTcp = 1;
    p.ComHandle = 3;
    p.InUse = 1;
    p.PacketNumber = 0x20 + (flags >> 4);
    p.Close = FuzzClose;
    p.SendByte = FuzzSendByte;
    p.SendCommand = FuzzSendCommand;
    p.BufferEmpty = FuzzBufferEmpty;
    p.GetByte = FuzzGetByte;
    p.GetByteTimed = FuzzGetByte;
    p.OpenMode = (flags & 1) ? 1 : 0;
    ProtocolMode((flags >> 1) & 1);
    SetModoEpson((flags >> 2) & 1);
    SetCommandRetries(1 + ((flags >> 3) & 1));
    BusyWaitingMode(0);

    printer = &in;
    bytes_sent = 0;
    const int result = MandaPaqueteFiscal(kHandle, command.c_str());
    switch (result) {
        case 0:
        case -1:
        case -2:
        case -3:
        case -4:
        case -9:
        case -10:
        case -12:
        case -13:
        case -14:
            break;
        default:
            abort();
    }
    // The library never sends without bound for one command.
    if (bytes_sent > 64 * 1100 + size * 4) abort();

    // Answer and status, into buffers fenced on both sides. An answer handed out is one the
    // printer sent in this exchange, never text left from an earlier one.
    const bool answered = result == 0 || result == -9;
    for (unsigned room : {1u, 5u, 64u, 1024u}) {
        char fence[1100];
        std::memset(fence, 0x5A, sizeof fence);
        char* buffer = fence + 16;
        const int rc = UltimaRespuesta(kHandle, buffer, room);
        for (int i = 0; i < 16; ++i) {
            if (fence[i] != 0x5A || buffer[room + i] != 0x5A) abort();
        }
        if (rc != 0) continue;
        CheckTerminated(buffer, room);
        if (!answered) continue;
        const size_t length = std::strlen(buffer);
        if (p.OpenMode != 1 && length > 0 && !memmem(data, size, buffer, length)) abort();
    }
    unsigned short fiscal = 0, printer_status = 0;
    UltimoStatus(kHandle, &fiscal, &printer_status);
    int expected = 0, received = 0, echoed = 0;
    ObtenerNumeroDePaquetes(kHandle, &expected, &received, &echoed);
    printer = nullptr;
    return 0;
}
