#include "answer_display.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "answer_names.h"
#include "console/console.h"
#include "menu_notice.h"
#include "mr6000ar.h"
#include "socket.h"  // xtoi
#include "split.h"
#include "state.h"
#include "status.h"
#include "utils.h"

namespace {

constexpr char kStatprnRequest[] = "\xA1";
constexpr const char kPressKey[] = "\nPresione una tecla para continuar...";
constexpr const char kPressKeyAfterDetail[] = "\n\nPresione una tecla para continuar...";
constexpr int kDetailFields = 100;
constexpr unsigned short kPrinterBusyBit = 0x0001;
constexpr int kNameWidth = 45;

bool aborted_by_operator = false;
// The error texts of the last answer's status words, while a sequence plays.
std::vector<std::string> answer_errors;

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

void ClearAnswerErrors() {
    answer_errors.clear();
}

void ClearAbortedByOperator() {
    aborted_by_operator = false;
}

void NoteAbortedByOperator() {
    aborted_by_operator = true;
}
