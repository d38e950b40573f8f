#include "sending.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "answer_names.h"
#include "command_header.h"
#include "console/console.h"
#include "console/system.h"
#include "ipclient.h"
#include "menu_notice.h"
#include "mr6000ar.h"
#include "result_words.h"
#include "send_counter.h"
#include "sequence_recording.h"
#include "socket.h"  // xtoi
#include "split.h"
#include "state.h"
#include "status.h"
#include "tallylink.h"
#include "utils.h"

namespace {

constexpr char kFS = 0x1C;
constexpr char kStatprnRequest[] = "\xA1";
constexpr const char kPressKey[] = "\nPresione una tecla para continuar...";
constexpr const char kCommError[] = "Error de comunicación con el impresor !\n";

bool answer_had_fields = true;
bool search_stopped = false;

// Writes pieces of a command into a buffer of CommandBuff's size, never past its end;
// remembers that something did not fit.
class CommandWriter {
  public:
    CommandWriter() { std::memset(text_, 0, sizeof text_); }
    char* Position() { return text_ + length_; }
    int Room() const { return static_cast<int>(sizeof text_ - length_); }
    void Advance(int written) {
        if (written < 0) return;
        if (written >= Room()) {
            overflow_ = true;
            written = Room() - 1;
        }
        length_ += static_cast<std::size_t>(written);
        text_[length_] = '\0';
    }
    void Put(char byte) { Append(std::string_view(&byte, 1)); }
    void Append(std::string_view text) {
        const std::size_t fits = std::min<std::size_t>(text.size(), Room() - 1);
        std::memcpy(Position(), text.data(), fits);
        if (fits < text.size()) overflow_ = true;
        Advance(static_cast<int>(fits));
    }
    bool Overflow() const { return overflow_; }
    const char* Text() const { return text_; }

  private:
    char text_[sizeof CommandBuff];
    std::size_t length_ = 0;
    bool overflow_ = false;
};

void WaitUnlessPlaying(const char* text) {
    if (!Playing) WaitKey(text);
}

void ShowAnswerLine(const char* format, int echoed) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    ShowLine(format, ESCPrint("%c%c%s", echoed, kFS, FiscalAnswer));
#pragma GCC diagnostic pop
}

void ShowPacketsAndStatus(int sent, int received) {
    ShowLine("Nro. de Paquete Enviado:  %02Xh\n", sent);
    ShowLine("Nro. de Paquete Recibido: %02Xh\n\n", received);
    CheckFiscalStatus(Version, FiscalStatus);
    CheckPrinterStatus(Version, PrinterStatus);
}

// Where a wait for the printer ended: what it was, how long it took and how often the
// packet went out, so that a silent printer is told apart from a refused command.
void ShowSilentPrinter(int result, unsigned long waited_ms) {
    ShowLine("%s", kCommError);
    ShowLine("Se esperó %lu,%lu s; el comando se envió %d %s: %s.\n", waited_ms / 1000,
             waited_ms % 1000 / 100, SendCount(), SendCount() == 1 ? "vez" : "veces",
             ResultInWords(result, false).c_str());
}

// Converter and client modes: a link dropped by an earlier failure is opened again.
bool Reconnect() {
    if (!(NetClientMode || NetworkMode) || ConnectionEstablished) return true;
    ShowLine("\nConectando con %s:%d ...\n", IPServer, PortServer);
    if (NetClientMode) {
        ConnectionEstablished = OpenConnection(PortServer, IPServer) == 0;
    } else {
        CommHandler = OpenTcpFiscal(IPServer, PortServer, 15000, 0);
        ConnectionEstablished = CommHandler >= 0;
        if (CommHandler < 0) CommHandler = -1;
        CountSendsOn(CommHandler);
    }
    return ConnectionEstablished;
}

// The printer keeps answering with its status while it is busy: ask again until it answers
// the command. Returns the last result, or -1 when the operator left with ESC.
int StatprnLoop(const char* command, int result, int& sent, int& received, int& echoed) {
    bool automatic = Playing != 0;  // playback waits for no key
    do {
        ShowAnswerLine("\nRespuesta: [%s]\n\n", echoed);
        ShowPacketsAndStatus(sent, received);
        if (!StatprnPause(automatic)) return -1;
        ShowLine("\n");
        result = EnviarComando(CommHandler, kStatprnRequest, &FiscalStatus, &PrinterStatus,
                               FiscalAnswer);
        ObtenerNumeroDePaquetes(CommHandler, &sent, &received, &echoed);
        ClearScreen();
        ShowLine("\n\nComando  : [%s]", ESCPrint("%s", kStatprnRequest));
    } while (result == -9);
    ShowLine("\n");
    if (!Playing) ShowCommandAfterStatprn(command);
    return result;
}

}  // namespace

int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer) {
    ClearAbortedByOperator();
    ResetSendCount();
    BeginWaitMarks();
    const int result = MandaPaqueteFiscal(Handler, Command);
    EndWaitMarks();
    if (result == 0 || result == -9) {
        // Without fields the library leaves the buffer as it was, and the status words it
        // would read are the frame's own bytes.
        answer_had_fields = UltimaRespuesta(Handler, FiscalAnswer, FISCAL_BUFFER_SIZE) == 0;
        if (answer_had_fields) {
            UltimoStatus(Handler, FiscalStatus, PrinterStatus);
        } else {
            FiscalAnswer[0] = '\0';
            *FiscalStatus = *PrinterStatus = 0;
        }
    }
    return result;
}

bool AnswerHadFields() {
    return answer_had_fields;
}

void AbortExchangeOnEscape(int handle) {
    if (DiscoveringModel) {
        // Ended here, but the program ends only once the library has let go of the link.
        if (ESCTyped()) {
            search_stopped = true;
            Abort(handle);
        }
        return;
    }
    if (ESCTyped()) {
        NoteAbortedByOperator();
        Abort(handle);
        return;
    }
    MarkLongWait();
}

bool SearchStoppedByOperator() {
    return search_stopped;
}

int MakeCommand(unsigned char CodOper, const Formatos* Form, const char* BufAux,
                const char** Respuestas, const char* Descripcion) {
    CommandWriter out;
    out.Put(static_cast<char>(CodOper));
    if (Form != nullptr) {
        out.Put(kFS);
        for (const Formatos* field = Form; field->Msg != nullptr; ++field) {
            if (field->Action != nullptr) {
                out.Advance(field->Action(CodOper, out.Position(), out.Room()));
            }
            if (field->Msg[0] != '\0') {
                int length = 0;
                const char* typed = Ask(field->Msg, &length, 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
                out.Advance(std::snprintf(out.Position(), static_cast<std::size_t>(out.Room()),
                                          field->Format ? field->Format : "%s", typed));
#pragma GCC diagnostic pop
            }
            if (field[1].Msg != nullptr) out.Put(kFS);
        }
    }
    if (BufAux != nullptr) out.Append(BufAux);
    if (out.Overflow()) {
        ShowLine("\nEl comando no cabe en %d bytes: no se envía.\n",
                 static_cast<int>(sizeof CommandBuff) - 1);
        WaitUnlessPlaying(kPressKey);
        return -1;
    }
    std::memcpy(CommandBuff, out.Text(), sizeof CommandBuff);
    UltimoComando = CommandBuff;
    UltimoFormatoRespuestas = Respuestas;
    UltimoCodOper = CodOper;
    if (Descripcion != nullptr) {
        std::snprintf(UltimaDescripcion, sizeof UltimaDescripcion, "%s", Descripcion);
    }
    return SendFiscalCommand(CommandBuff, Respuestas);
}

int SendFiscalCommand(char* Command, const char** Respuestas) {
    ClearAbortedByOperator();
    ClearAnswerErrors();
    if (ESCPressed()) return -1;
    if (SaveCommands) SaveCmd(Command);
    if (Programming) {
        ShowLine("Programming Sequence\n");
        AddSequenceLine(Command);
        return 0;
    }
    ShowLine("\nComando  : [%s]\n", ESCPrint("%s", Command));
    if (!Reconnect()) {
        ShowLine("%s", kCommError);
        WaitUnlessPlaying(kPressKey);
        return -1;
    }
    if (NetClientMode) return SendNet(Command, FiscalAnswer, FISCAL_BUFFER_SIZE, Respuestas);

    KeepAliveCounter = 0;
    const unsigned long start = MarkTime();
    int result = EnviarComando(CommHandler, Command, &FiscalStatus, &PrinterStatus, FiscalAnswer);
    const unsigned long waited = ElapsedMillisecs(start);
    // The keep-alive marks end their line before anything else is shown.
    if (KeepAliveCounter) ShowLine("\n");
    KeepAliveCounter = 0;
    if (TimeMeasurement) LogTime(waited, Command);
    int sent = 0, received = 0, echoed = 0;
    ObtenerNumeroDePaquetes(CommHandler, &sent, &received, &echoed);

    if (ExchangeFailed(result)) {
        if (NetworkMode) {
            CloseComFiscal(CommHandler);
            CommHandler = -1;
            ConnectionEstablished = 0;
        }
        if (ExchangeAbortedByOperator()) {
            ReportAbortedByOperator();
            return result;
        }
        ShowSilentPrinter(result, waited);
        Console::DiscardTypedKeys();  // typed during the wait, not for this question
        WaitUnlessPlaying(kPressKey);
        return result;
    }
    if (result == -9 && static_cast<unsigned char>(Command[0]) != 0xA1) {
        result = StatprnLoop(Command, result, sent, received, echoed);
        if (result == -1) return -1;
    }

    ShowAnswerLine("Respuesta: [%s]\n\n", echoed);
    if (!AnswerHadFields()) {
        ShowLine("La respuesta no trae campos: ni estado ni datos.\n");
        WaitUnlessPlaying(kPressKey);
        return result;
    }
    if (Playing) {
        ShowAnswerErrors();
        return result;
    }
    ShowPacketsAndStatus(sent, received);
    OfferAnswerDetail(Command, Respuestas);
    return result;
}

void SaveCmd(char* Cmd) {
    std::FILE* file = System::OpenAppend(CommandsFile);
    if (file == nullptr) {
        ShowFileError(CommandsFile, errno);
        std::exit(1);
    }
    const std::tm local = LocalNow();
    std::fprintf(file, "%02d/%02d-%02d:%02d:%02d: %s\n", local.tm_mday, local.tm_mon + 1,
                 local.tm_hour, local.tm_min, local.tm_sec, Cmd);
    std::fclose(file);
}

void SendLastCommand() {
    if (UltimoComando == nullptr) return;
    CommandHeader(UltimaDescripcion, UltimoCodOper);
    ShowLine("Ultimo Comando : [%s]\n", ESCPrint("%s", UltimoComando));
    int length = 0;
    const char* typed = Ask(
        "\nIngrese Numero de repeticiones o presione <enter> \npara ejecutar 1 vez : ", &length, 0);
    const unsigned int repetitions =
        length == 0 ? 1u : static_cast<unsigned int>(std::strtol(typed, nullptr, 10));
    CommandHeader(UltimaDescripcion, UltimoCodOper);
    if (repetitions > 1) Playing = 1;
    for (unsigned int i = 1; i <= repetitions; ++i) {
        if (repetitions > 1) {
            ShowLine("--------------------------------------------------- \n");
            ShowLine("Reproducción %u de %u\n", i, repetitions);
            ShowLine("--------------------------------------------------- \n");
        }
        if (ExchangeFailed(SendFiscalCommand(UltimoComando, UltimoFormatoRespuestas))) break;
        if (i == repetitions) break;  // a count of UINT_MAX must not wrap around
    }
    if (repetitions > 1) {
        Playing = 0;
        WaitKey(kPressKey);
    }
}
