#include "ivas.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "doublecm.h"
#include "sending.h"
#include "split.h"
#include "state.h"
#include "status.h"
#include "utils.h"

namespace {

constexpr int kMaxFields = 40;

struct Msg {
    int Code;
    const char* Title;
};

const Msg kTitles[] = {
    {'1', "Ivas de Documentos Fiscales"},
    {'2', "Percepciones de Documentos Fiscales"},
    {'3', "Ivas de de Notas de Credito"},
    {'4', "Percepciones de Notas de Credito"},
    {'5', "Totales de Factura"},
    {'6', "Totales de Notas de Credito"},
    {'7', "Percepciones por descripción de documentos fiscales"},
    {'8', "Percepciones por descripción de notas de crédito"},
};

const char* const kRoundingNote =
    "\n(tener en cuenta que en documentos C el ajuste por redondeo\n"
    "puede ser el IVA vendido)\n";

IvasExchange exchange = &EnviarComando;

// Asks for one record. A busy printer answers with its status instead (-9): the record is
// still owed, and is asked for with the status request every 800 ms until it comes (ESC gives
// up, -1), as the sender's STATPRN loop does in playback.
int AskRecord(const char* request, char* answer) {
    int result = exchange(CommHandler, request, &FiscalStatus, &PrinterStatus, answer);
    for (bool automatic = true; result == -9;) {
        if (!StatprnPause(automatic)) return -1;
        answer[0] = '\0';
        result = exchange(CommHandler, "\xA1", &FiscalStatus, &PrinterStatus, answer);
    }
    return result;
}

const char* TitleOf(int code) {
    for (const Msg& m : kTitles) {
        if (m.Code == code) return m.Title;
    }
    return "";
}

struct Totals {
    double fiscal_calculated = 0;  // implied by the records of fiscal documents
    double credit_calculated = 0;  // implied by the records of credit notes
    double fiscal_reported = 0;    // as the printer reports them
    double credit_reported = 0;
};

void Accumulate(int code, const char** field, Totals& t) {
    switch (code) {
        case '1':
            for (int i = 4; i <= 7; ++i) t.fiscal_calculated += std::atof(field[i]);
            break;
        case '2':
            t.fiscal_calculated += std::atof(field[4]);
            break;
        case '3':
            for (int i = 4; i <= 7; ++i) t.credit_calculated += std::atof(field[i]);
            break;
        case '4':
            t.credit_calculated += std::atof(field[4]);
            break;
        case '5':
            t.fiscal_reported = std::atof(field[3]);
            break;
        case '6':
            t.credit_reported = std::atof(field[3]);
            break;
        default:  // perceptions by description add nothing
            break;
    }
}

void ShowRecord(int code, const char** field, int count) {
    ShowLine("%s ", field[0]);
    ShowLine("%s ", field[1]);
    ShowLine(" %s  ", field[2]);
    if (code == '7' || code == '8') {
        ShowLine("%-28.28s %12.2f", field[3], std::atof(field[4]));
    } else {
        for (int i = 3; i < count; ++i) {
            if (field[i][0] == '*') {
                ShowLine("%12.12s ", field[i]);
            } else {
                ShowLine("%12.2f ", std::atof(field[i]));
            }
        }
    }
    ShowLine("\n");
}

void ShowAdjustment(double reported, double calculated) {
    ShowLine("Ajuste por redondeo : %12.2f\n", reported - calculated);
    ShowLine("%s", kRoundingNote);
}

}  // namespace

IvasExchange SetIvasExchange(IvasExchange replacement) {
    IvasExchange previous = exchange;
    exchange = replacement ? replacement : &EnviarComando;
    return previous;
}

void PedirIvas() {
    // The exchange copies up to a whole answer buffer out, so the answer gets one.
    static char Answer[FISCAL_BUFFER_SIZE];
    static const char* Fields[kMaxFields];
    char request[2] = {'p', '\0'};

    Answer[0] = '\0';
    if (ExchangeFailed(AskRecord(request, Answer))) {
        ShowLine("Error pidiendo ivas al controlador\n");
        return;
    }

    Totals totals;
    int previous_code = -1;
    for (;;) {
        const char* old = setfs("\x1c");
        const int count = split2(Answer, Fields, kMaxFields);
        setfs(old);
        if (count < 4 || Fields[2][0] == '0') break;

        const int code = static_cast<unsigned char>(Fields[2][0]);
        if (code < '1' || code > '8') {
            ShowLine("Código de paquete (%d) no reconocido!\n", code);
            break;
        }
        if (code != previous_code) ShowLine("\n%s\n", TitleOf(code));
        previous_code = code;

        Accumulate(code, Fields, totals);
        ShowRecord(code, Fields, count);

        request[0] = 'q';
        Answer[0] = '\0';
        if (ExchangeFailed(AskRecord(request, Answer))) {
            ShowLine("Error enviando el comando\n");
            break;
        }
    }

    if (previous_code == -1) {
        // Not a blank page: say why there is nothing to list.
        const std::vector<std::string> errors =
            ErroresDeEstado(Version, FiscalStatus, PrinterStatus);
        if (errors.empty()) {
            ShowLine("\nEl impresor no informó IVAs del último documento.\n");
        } else {
            ShowLine("\nEl impresor no informó IVAs del último documento: %s.\n",
                     errors[0].c_str());
        }
    }
    if (dneq(totals.fiscal_calculated, 0)) {
        ShowLine("\nTotal DF Calculado  : %12.2f\n", totals.fiscal_calculated);
        if (dneq(totals.fiscal_reported - totals.fiscal_calculated, 0)) {
            ShowAdjustment(totals.fiscal_reported, totals.fiscal_calculated);
        }
    }
    if (dneq(totals.credit_calculated, 0)) {
        ShowLine("\nTotal NC Calculado  : %12.2f\n", totals.credit_calculated);
        if (dneq(totals.credit_reported, 0) &&
            dneq(totals.credit_reported - totals.credit_calculated, 0)) {
            ShowAdjustment(totals.credit_reported, totals.credit_calculated);
        }
    }
    WaitKey("\nPresione una tecla para continuar...\n");
}
