// The actions shared by the Argentine sets: text attributes, date and time, the
// individual-configuration dialog and the page configuration.
#include "actions.h"

#include <cstdio>
#include <ctime>

#include "actions_support.h"
#include "utils.h"

namespace {

constexpr char kFieldSeparator = '\x1C';

// Attribute bytes put in front of a text field.
constexpr unsigned char kCentred = 0xF2;
constexpr unsigned char kDoubleWidth = 0xF4;
constexpr unsigned char kBold = 0xF8;
constexpr unsigned char kDeleteLine = 0x7F;

// The date or time offered at Enter, and the texts that offer it.
struct ClockField {
    const char* notice;
    const char* prompt;  // one %s: the default
    void (*format)(const std::tm& now, char (&out)[40]);
};

constexpr ClockField kDateField{
    "\nPresione <enter> o ingrese una nueva fecha \nen el formato AAMMDD ...\n",
    "Fecha (%s) : ", FormatDefaultDate};
constexpr ClockField kTimeField{
    "\nPresione <enter> o ingrese una nueva hora \nen el formato HHMMSS ...\n",
    "Hora (%s) : ", FormatDefaultTime};

int AskClockField(const ClockField& field, char* Buffer, int Room) {
    const std::time_t seconds = std::time(nullptr);
    const std::tm now = *std::localtime(&seconds);  // the console is single-threaded
    char fallback[40];
    field.format(now, fallback);

    ShowLine("%s", field.notice);
    char prompt[64];
    std::snprintf(prompt, sizeof prompt, field.prompt, fallback);
    const Answer answer = AskAnswer(prompt, true);

    CommandWriter out(Buffer, Room);
    out.Put(answer.Empty() ? std::string_view(fallback) : answer.View());
    return out.Finish();
}

}  // namespace

void FormatDefaultDate(const std::tm& now, char (&out)[40]) {
    // Two-digit year: the printers count years within their century.
    std::snprintf(out, sizeof out, "%02d%02d%02d", now.tm_year % 100, now.tm_mon + 1, now.tm_mday);
}

void FormatDefaultTime(const std::tm& now, char (&out)[40]) {
    std::snprintf(out, sizeof out, "%02d%02d%02d", now.tm_hour, now.tm_min, now.tm_sec);
}

int ActionText(unsigned char, char* Buffer, int Room) {
    CommandWriter out(Buffer, Room);
    if (AskYes("Desea Imprimir el Texto en doble ancho ? (s/n) ")) out.Put(char(kDoubleWidth));
    return out.Finish();
}

int ActionProgText(unsigned char, char* Buffer, int Room) {
    CommandWriter out(Buffer, Room);
    if (AskYes("Desea borrar la línea ya programada ? (s/n) ")) {
        out.Put(char(kDeleteLine));
        return out.Finish();
    }
    static constexpr struct {
        const char* question;
        unsigned char bit;
    } kAttributes[] = {
        {"Desea Imprimir el Texto centrado ? (s/n) ", kCentred},
        {"Desea Imprimir el Texto en doble ancho ? (s/n) ", kDoubleWidth},
        {"Desea Imprimir el Texto en negrita ? (s/n) ", kBold},
    };
    unsigned char attributes = 0;
    for (const auto& attribute : kAttributes) {
        if (AskYes(attribute.question)) attributes |= attribute.bit;
    }
    if (attributes != 0) out.Put(char(attributes));
    return out.Finish();
}

int ActionFecha(unsigned char, char* Buffer, int Room) {
    return AskClockField(kDateField, Buffer, Room);
}

int ActionHora(unsigned char, char* Buffer, int Room) {
    return AskClockField(kTimeField, Buffer, Room);
}

int ConfigDialog(const char* const* menuLines, int lineCount, const char* prompt, int optionCount,
                 const char* codes, const char* const* values, char* Buffer, int Room) {
    CommandWriter out(Buffer, Room);
    if (optionCount < 1 || codes == nullptr || prompt == nullptr) return out.Finish();

    ShowLine("%s", "\nSeleccione la configuración a modificar :\n");
    for (int i = 0; i < lineCount; ++i) ShowLine("%s", menuLines[i]);
    const int choice = AskChoice(prompt, false, 1, optionCount);
    if (values == nullptr) {
        out.Put(codes[choice - 1]);
        return out.Finish();
    }

    char question[1024];
    std::snprintf(question, sizeof question,
                  "Parámetro de la configuración : \n%s : ", values[choice - 1]);
    const Answer value = AskAnswer(question, true);
    ShowLine("\n");
    // Written only when every question is answered: ESC leaves the buffer untouched.
    out.Put(codes[choice - 1]);
    out.Put(kFieldSeparator);
    out.Put(value.View());
    return out.Finish();
}

int doConfigIndiv(char* Buffer, int MaxParams, const char** Par1, const char* ValPar1,
                  const char** Par2, int Room) {
    if (MaxParams < 1 || Par1 == nullptr) return CommandWriter(Buffer, Room).Finish();
    // The last menu line is the prompt of the choice.
    return ConfigDialog(Par1, MaxParams - 1, Par1[MaxParams - 1], MaxParams, ValPar1, Par2, Buffer,
                        Room);
}

int ActionSetConfigPage_7400(unsigned char, char* Buffer, int Room) {
    static constexpr struct {
        char code;
        const char* items;
    } kPages[] = {
        {'F', "[HA:,GR:]\n"},
        {'H', "[LH:,AH:,LF:,AF:,RO:,CO:,LI:,OX:,OY:]\n"},
        {'A', "[AE:]\n"},
    };
    ShowLine("%s", "\nSeleccione la configuración a modificar : \n\n");
    ShowLine("%s", "1 - Logo de fondo de hoja\n");
    ShowLine("%s", "2 - Hoja de usuario\n");
    ShowLine("%s", "3 - Autoeyección : ");
    const auto& page = kPages[AskChoice("", false, 1, 3) - 1];

    ShowLine("%s",
             "\nNOTA: Los items a programar deben ir precedidos por el identificador \n"
             "correspondiente y a continuación el nuevo valor a programar. En caso\n"
             "de que exista mas de un item separar los mismos con el caracter '|'.\n"
             "Ejemplo : 'LH:29.00|AH:20.00'.\n");
    ShowLine("%s", "\nOpciones disponibles : ");
    ShowLine("%s", page.items);
    const Answer items = AskAnswer("Programación :", true);
    ShowLine("\n");
    CommandWriter out(Buffer, Room);
    out.Put(page.code);
    out.Put(kFieldSeparator);
    out.Put(items.View());
    return out.Finish();
}

int ActionSetConfigPage_MQ46(unsigned char, char* Buffer, int Room) {
    static constexpr struct {
        const char* item;
        const char* values;
    } kItems[] = {
        {"RP", "'1' ... Reset; Otros no modifica"},
        {"LP", "'6' ... 6 líneas por pulgada\n'8' ... 8 líneas por pulgada"},
    };
    ShowLine("%s", "\nSeleccione la configuración a modificar :\n");
    ShowLine("%s", "1 - Reset contador de páginas\n");
    ShowLine("%s", "2 - Cantidad de líneas por pulgada : ");
    const auto& item = kItems[AskChoice("", false, 1, 2) - 1];

    char prompt[256];
    std::snprintf(prompt, sizeof prompt, "Parámetro de la configuración : \n%s : ", item.values);
    const Answer value = AskAnswer(prompt, true);
    ShowLine("\n");

    CommandWriter out(Buffer, Room);
    out.Put(item.item);
    out.Put(':');
    out.Put(value.View());
    return out.Finish();
}
