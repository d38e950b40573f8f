#include "ipclient.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "answer_display.h"
#include "socket.h"
#include "state.h"
#include "utils.h"
#include "wait_marks.h"

namespace {

int fdsock = -1;

constexpr char kStatprnRequest[] = "\xA1";
constexpr const char kStatprnMarker[] = "~STATPRN~";

// Result of a request that the operator ended with ESC.
constexpr int kAbortedByOperator = -1;
// The slices of a wait for the server, between which ESC is looked at.
constexpr long kWaitSliceMs = 200;
// Quiet time after which the rest of an oversized answer is taken to have all arrived.
constexpr long kRestQuietMs = 200;

// Whatever is already waiting on the connection (the rest of an earlier answer) is dropped,
// so that it is never taken for the answer of the next request.
// `quiet_ms` 0: only what has arrived already.
void DropWaitingBytes(long quiet_ms) {
    char scrap[512];
    while (fdsock >= 0) {
        const bool waiting = quiet_ms > 0 ? DoTimeout(fdsock, quiet_ms, kSockWaitRead) == 0
                                          : SockReadable(fdsock) == 1;
        if (!waiting || SockRead(fdsock, scrap, sizeof scrap) <= 0) return;
    }
}

// One message from the server within the time-out, waiting in slices so that ESC ends the
// wait: the bytes received, -101 on time-out, kAbortedByOperator, or another negative result.
int ReceiveMessage(char* buffer, int size) {
    for (long waited = 0; waited < kServerTimeoutMs; waited += kWaitSliceMs) {
        if (ESCTyped()) return kAbortedByOperator;
        MarkLongWait();
        const int received = SockReceive(fdsock, buffer, size, kWaitSliceMs);
        if (received != -101) return received;
    }
    return -101;
}

bool IsHexDigits(const char* text, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

// A message in the answer's layout (printer status, FS, fiscal status) is the answer even when
// one of its fields holds the text DC2 or DC4, as a printed line may; only other messages that
// name a keep-alive byte are notices.
bool IsAnswerLayout(const char* message) {
    return IsHexDigits(message, 4) && message[4] == '\x1c' && IsHexDigits(message + 5, 4);
}

bool IsKeepAliveNotice(const char* message) {
    if (IsAnswerLayout(message)) return false;
    return std::strstr(message, "DC2") != nullptr || std::strstr(message, "DC4") != nullptr;
}

void ShowServerAnswer(const char* format, const char* answer) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    ShowLine(format, ESCPrint("%s", answer));
#pragma GCC diagnostic pop
}

// The server answers with its status while the printer is busy: ask again with A1h until
// the marker goes. The last result, or -1 when the operator left with ESC.
int StatprnLoop(const char* Command, char* Answer, int SizeAnswer) {
    bool automatic = Playing != 0;  // playback waits for no key
    do {
        ShowServerAnswer("\nRespuesta: [%s]\n\n", Answer);
        CheckStatus(Answer);
        if (!StatprnPause(automatic)) return -1;
        ShowLine("\n");
        const int result = SendPrinterCommand(kStatprnRequest, Answer, SizeAnswer);
        if (result < 0) {
            ShowLine("Error enviando el comando a %s (port %d)\n", IPServer, PortServer);
            return result;
        }
        ClearScreen();
        ShowLine("\n\nComando  : [%s]", ESCPrint("%s", kStatprnRequest));
    } while (std::strstr(Answer, kStatprnMarker) != nullptr);
    ShowLine("\n");
    if (!Playing) ShowCommandAfterStatprn(Command);
    return 0;
}

}  // namespace

int OpenConnection(int Port, const char* Host) {
    if (Port == 0 || Host == nullptr || Host[0] == '\0') {
        ShowLine("Error en número de puerto o nombre de Host\n");
        return -13;
    }
    fdsock = SockStream(0);
    if (fdsock < 0) {
        ShowLine("Error abriendo el port %d en TCP\n", 0);
        fdsock = -1;
        return -12;
    }
    unsigned long address = 0;
    if (SockResolve(Host, &address) != 0) {
        ShowLine("No se encontro el Host %s en el archivo hosts\n", Host);
        CloseConnection();
        return -13;
    }
    ShowLine("Conectando a %s:%d\n", GetIPAsc(address), Port);
    if (SockConnect(fdsock, address, static_cast<unsigned short>(Port), kServerTimeoutMs) != 0) {
        ShowLine("Error conectando al servidor\n");
        CloseConnection();
        return -14;
    }
    return 0;
}

int SendPrinterCommand(const char* Command, char* Answer, int SizeAnswer) {
    DropWaitingBytes(0);
    const int length = static_cast<int>(std::strlen(Command));
    for (int sent = 0; sent < length;) {
        const int result = SockSend(fdsock, Command + sent, length - sent, kServerTimeoutMs);
        if (result <= 0) {
            ShowLine("Error enviando el comando\n");
            return -15;
        }
        sent += result;
    }
    KeepAliveCounter = 0;
    BeginWaitMarks();
    struct WaitEnd {
        ~WaitEnd() { EndWaitMarks(); }
    } wait_end;
    for (;;) {
        const int received = ReceiveMessage(Answer, SizeAnswer - 1);
        if (received != kAbortedByOperator && received < 0 && KeepAliveCounter) ShowLine("\n");
        if (received == kAbortedByOperator) return kAbortedByOperator;
        if (received == -101) {
            ShowLine("Error esperando la respuesta (Rc = %d), errno %d\n", received, errno);
            return -17;
        }
        if (received < 0) return -16;
        Answer[received] = '\0';
        // A receive that fills the buffer is the start of a longer message, and a notice is
        // a few bytes: whatever its text, it is the answer, cut.
        const bool cut = received == SizeAnswer - 1;
        if (cut || !IsKeepAliveNotice(Answer)) {
            if (cut) {
                DropWaitingBytes(kRestQuietMs);
                ShowLine(
                    "\nLa respuesta excede de %d bytes: se muestra cortada y se descarta el "
                    "resto.\n",
                    SizeAnswer - 1);
            }
            break;
        }
        ShowKeepAliveMark((std::string(ESCPrint("%s", Answer)) + " ").c_str());
    }
    if (KeepAliveCounter) ShowLine("\n");
    KeepAliveCounter = 0;
    return 0;
}

int CloseConnection() {
    if (fdsock < 0) return -1;
    const int result = SockClose(fdsock);
    fdsock = -1;
    return result;
}

int SendNet(const char* Command, char* Answer, int SizeAnswer, const char** Respuestas) {
    const unsigned long start = TimeMeasurement ? MarkTime() : 0;
    int result = SendPrinterCommand(Command, Answer, SizeAnswer);
    if (TimeMeasurement) LogTime(ElapsedMillisecs(start), Command);
    if (result < 0) {
        // The server is still busy with the request: its answer must not meet the next one.
        CloseConnection();
        ConnectionEstablished = 0;
        if (result == kAbortedByOperator) {
            ReportAbortedByOperator();
            return result;
        }
        ShowLine("Error enviando el comando a %s:%d\n", IPServer, PortServer);
        // The menu clears the screen next: let the operator read what happened.
        if (!Playing) WaitKey("\nPresione una tecla para continuar...");
        return result;
    }
    if (std::strstr(Answer, kStatprnMarker) != nullptr) {
        result = StatprnLoop(Command, Answer, SizeAnswer);
        if (result < 0) return result;
    }
    ShowServerAnswer("Respuesta: [%s]\n\n", Answer);
    if (Playing) {
        ReadStatusWords(Answer);
        ShowAnswerErrors();
        return result;
    }
    CheckStatus(Answer);
    OfferAnswerDetail(Command, Respuestas);
    return result;
}
