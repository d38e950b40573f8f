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
#include "play.h"
#include "result_words.h"
#include "send_counter.h"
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
constexpr const char kPressKeyAfterDetail[] = "\n\nPresione una tecla para continuar...";
constexpr const char kCommError[] = "Error de comunicación con el impresor !\n";
constexpr int kDetailFields = 100;
constexpr unsigned short kPrinterBusyBit = 0x0001;
constexpr int kNameWidth = 45;

bool answer_had_fields = true;
bool aborted_by_operator = false;
bool search_stopped = false;
// The error texts of the last answer's status words, while a sequence plays.
std::vector<std::string> answer_errors;

// A command waiting for the printer: when it was sent and how many seconds were marked with a
// dot, so that a long wait shows it is alive.
bool waiting = false;
unsigned long waiting_since = 0;
unsigned long seconds_marked = 0;
// Column where the next keep-alive mark goes on its line: marks wrap between words.
unsigned int marks_column = 0;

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

// A name right-aligned in kNameWidth columns, cut at kNameWidth characters (UTF-8 characters
// count once).
std::string NameColumn(const char* name) {
    std::string cut;
    int characters = 0;
    for (const char* p = name; *p != '\0'; ++p) {
        const bool continuation = (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
        if (!continuation) {
            if (characters == kNameWidth) break;
            ++characters;
        }
        cut += *p;
    }
    return std::string(static_cast<std::size_t>(kNameWidth - characters), ' ') + cut;
}

int CountNames(const char* const* names) {
    int count = 0;
    while (names != nullptr && names[count] != nullptr) ++count;
    return count;
}

// The names that replace the command's own for answers whose layout varies; null when the
// detail view has nothing to show (after telling the operator).
const char* const* ChooseNames(const char* command, const char* const* fields, int count,
                               const char* const* names, bool& stop) {
    const unsigned char code = static_cast<unsigned char>(command[0]);
    stop = false;
    if (Version == VER_CHILEAUD && count > 1 && (xtoi(fields[1]) & 0x8000)) {
        return MCHAUDV100::RespStatus;
    }
    if (EsImpresorVenezuela(Version) && code == 0x38) {
        const char kind = command[0] != '\0' && command[1] != '\0' ? command[2] : '\0';
        switch (kind) {
            case 'A':
            case 'B':
            case 'C':
            case 'D':
            case 'P':
            case 'Q':
            case 'R':
                return MR300VEV100::Resp_Status_ABCDPQR;
            case 'E':
                return MR300VEV100::Resp_Status_E;
            case 'N':
                return MR300VEV100::Resp_Status_N;
            case 'O':
                return MR300VEV100::Resp_Status_O;
            case 'T':
                return MR300VEV100::Resp_Status_T;
            case '\0':
                return names;  // the plain status request: the command's own names
            default:
                ShowLine(
                    "\nNo hay detalle de las respuestas para el tipo de status '%s' en "
                    "este modelo.",
                    ESCPrint("%c", kind));
                WaitKey(kPressKeyAfterDetail);
                stop = true;
                return names;
        }
    }
    if ((EsImpresorVenezuela(Version) || EsImpresorPanama(Version)) && code == 0x3A) {
        char copy[FISCAL_BUFFER_SIZE];
        std::snprintf(copy, sizeof copy, "%s", command);
        const char* parts[10];
        const char* previous = setfs("\x1c");
        const int n = split2(copy, parts, 10);
        setfs(previous);
        if (n == 4 && parts[3][0] == 'C') {
            return EsImpresorVenezuela(Version) ? MR300VEV100::Resp_DailyCloseByDate_C
                                                : M60880PAV100::Resp_DailyCloseByDate_C;
        }
    }
    if (count > 2) {
        if (const char* const* record = MR6000V100::RespuestasDeRegistro(Version, code, fields[2]))
            return record;
    }
    return names;
}

}  // namespace

void ShowCommandAfterStatprn(const char* command) {
    ClearScreen();
    ShowLine("\n\nComando  : [%s]\n", ESCPrint("%s", command));
    ShowLine("Consulta : [%s] (estado, hasta que llegó la respuesta)\n",
             ESCPrint("%s", kStatprnRequest));
}

const char* StatprnMessage() {
    // A printer that says it is busy is waited for; it is not in an error condition.
    if ((PrinterStatus & kPrinterBusyBit) != 0) return STATPRN_MensajeEspera;
    return ObtenerMensajeStatprn(Version);
}

bool StatprnPause(bool& automatic) {
    if (automatic) {
        Delay(800);
        return !ESCPressed();
    }
    ShowLine("%s", StatprnMessage());
    const int key = Getch();
    if (key == 'a' || key == 'A') automatic = true;
    return key != 27;
}

int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer) {
    aborted_by_operator = false;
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
        aborted_by_operator = true;
        Abort(handle);
        return;
    }
    MarkLongWait();
}

bool SearchStoppedByOperator() {
    return search_stopped;
}

void BeginWaitMarks() {
    waiting = true;
    waiting_since = MarkTime();
    seconds_marked = 0;
}

void EndWaitMarks() {
    waiting = false;
}

void MarkLongWait() {
    if (!waiting) return;
    const unsigned long seconds = ElapsedMillisecs(waiting_since) / 1000;
    while (seconds_marked < seconds) {
        ++seconds_marked;
        ShowKeepAliveMark(".");
    }
}

void ShowKeepAliveMark(const char* mark) {
    const unsigned int width = static_cast<unsigned int>(std::strlen(mark));
    unsigned int columns = 80, rows = 24;
    Console::GetConsoleSize(columns, rows);
    if (KeepAliveCounter == 0) marks_column = 0;
    if (marks_column > 0 && marks_column + width > columns - 1) {
        ShowLine("\n");
        marks_column = 0;
    }
    ShowLine("%s", mark);
    marks_column += width;
    ++KeepAliveCounter;
}

void ShowAnswerErrors() {
    answer_errors = ErroresDeEstado(Version, FiscalStatus, PrinterStatus);
    for (const std::string& error : answer_errors) ShowLine("  Error: %s\n", error.c_str());
}

const std::vector<std::string>& AnswerErrors() {
    return answer_errors;
}

bool ExchangeAbortedByOperator() {
    return aborted_by_operator;
}

void ReportAbortedByOperator() {
    aborted_by_operator = true;
    ShowLine("\nComando interrumpido con ESC.\n");
    // The menu that follows clears the screen: the line stays above its prompt.
    if (!Playing) NoteForMenu("Comando interrumpido con ESC.");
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
    aborted_by_operator = false;
    answer_errors.clear();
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

void OfferAnswerDetail(const char* Command, const char** Respuestas) {
    if (Respuestas != nullptr) {
        const int key = WaitKey(
            "\nPresione 'D' para ver el detalle de las respuestas.\nOtra tecla para continuar...");
        if (key == 'd' || key == 'D') VerRespuesta(Command, FiscalAnswer, Respuestas);
    } else {
        WaitKey(kPressKey);
    }
}

void VerRespuesta(const char* CommandPtr, const char* FiscalAnswer, const char** Respuestas) {
    ClearScreen();
    const unsigned char code = static_cast<unsigned char>(CommandPtr[0]);
    const bool fs_only = (Version == VER_CHILEAUD && (code == 0x51 || code == 0x52)) ||
                         (EsImpresorPanama(Version) && code == 0xA0);
    // The answer is split in a copy, so that the last answer stays whole for what follows.
    char answer[FISCAL_BUFFER_SIZE];
    std::snprintf(answer, sizeof answer, "%s", FiscalAnswer);
    const char* fields[kDetailFields];
    const char* previous = setfs(fs_only ? "\x1c" : "\x1c\n");
    const int count = split2(answer, fields, kDetailFields);
    setfs(previous);

    bool stop = false;
    const char* const* names = ChooseNames(CommandPtr, fields, count, Respuestas, stop);
    if (stop) return;
    const int named = CountNames(names);
    int shown = 0;
    for (int i = 2; i < count; ++i) {
        if (i - 2 >= named) break;
        if (fields[i][0] == '\0' || names[i - 2][0] == '\0') continue;
        ShowLine("\n%s = %s", NameColumn(names[i - 2]).c_str(), ESCPrint("%s", fields[i]));
        ++shown;
    }
    if (shown == 0) ShowLine("\nLa respuesta no trae datos con nombre para mostrar.\n");

    if (code != 0x2A) {
        const bool status_38 =
            (EsImpresorVenezuela(Version) || EsImpresorPanama(Version)) && code == 0x38;
        const bool item_list = EsImpresorArgentina(Version) && (code == 0xAE || code == 0xA8);
        if (item_list) {
            ShowLine("\n");
            MR6000V100::MostrarItemsConfiguracion(count > 2 ? fields[2] : "");
        } else if (!status_38) {
            WaitKey(kPressKeyAfterDetail);
            return;
        }
    }
    MostrarSignificadoEstado(Version, code, fields, count);
    WaitKey(kPressKeyAfterDetail);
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

void ReadStatusWords(const char* Answer) {
    // Digits missing from a short answer read as zeros rather than as what lies beyond it.
    char words[10] =
        "0000\0"
        "0000";
    for (int i = 0; i < 9 && Answer[i] != '\0'; ++i) words[i] = Answer[i];
    PrinterStatus = static_cast<unsigned short>(xtoi(words));
    FiscalStatus = static_cast<unsigned short>(xtoi(words + 5));
}

void CheckStatus(char* Answer) {
    ReadStatusWords(Answer);
    CheckFiscalStatus(Version, FiscalStatus);
    CheckPrinterStatus(Version, PrinterStatus);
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
