// Actions of the Panamá set: the text attributes chosen by letter, the tax-rate field and the
// guarded commands, whose check value the printer verifies (GenKeyPanama). The Venezuelan set
// shares the text actions.
#include "actions.h"
#include "actions_support.h"
#include "utils.h"

namespace {

constexpr const char* kPrintTextQuestion =
    "Presione ...\n"
    "    'd' para realizar la impresión en doble ancho\n"
    "    'c' para imprimir el texto centrado\n"
    "    'e' para imprimir doble ancho y centrado\n"
    "<Enter> para continuar con el siguiente campo ... : ";

constexpr const char* kProgTextQuestion =
    "Presione ...\n"
    "    'd' para realizar la impresión en doble ancho\n"
    "    'b' para borrar la línea ya programada\n"
    "    'c' para imprimir el texto centrado\n"
    "    'e' para imprimir doble ancho y centrado\n"
    "<Enter> para continuar con el siguiente campo ... : ";

// The attribute byte of a letter, 0 for a letter that has none.
unsigned char AttributeOf(char letter, bool deleteAllowed) {
    switch (letter | 0x20) {  // lower case; only ASCII letters matter here
        case 'c':
            return 0xF2;
        case 'd':
            return 0xF1;
        case 'e':
            return 0xF3;
        case 'b':
            return deleteAllowed ? 0x7F : 0;
        default:
            return 0;
    }
}

int AskAttributeLetter(const char* question, bool deleteAllowed, char* Buffer, int Room) {
    const Answer answer = AskAnswer(question, true);
    ShowLine("\n");
    CommandWriter out(Buffer, Room);
    const unsigned char attribute = answer.Empty() ? 0 : AttributeOf(answer.text[0], deleteAllowed);
    if (attribute != 0) out.Put(static_cast<char>(attribute));
    return out.Finish();
}

// Command codes of the guarded commands, as the check value takes them.
constexpr int kSetIvaRatesCode = 158;
constexpr int kInitEpromCode = 176;
constexpr int kKillEpromCode = 177;
constexpr int kClearAuditCode = 165;

constexpr const char* kRegistroPrompt[] = {"\n\nNúmero de registro de la impresora : "};

}  // namespace

int AskTextAttribute(bool deleteAllowed, char* Buffer, int Room) {
    return AskAttributeLetter(deleteAllowed ? kProgTextQuestion : kPrintTextQuestion, deleteAllowed,
                              Buffer, Room);
}

int AskTaxRate(char* Buffer, int Room) {
    Answer rate = AskAnswer("\nTasa de IVA : ", false);
    rate.CutTo(4);
    CommandWriter out(Buffer, Room);
    out.Put(rate.View());
    return out.Finish();
}

int AskRegistrationGuarded(int code, CheckKeyFunction genKey, char* Buffer, int Room) {
    return WriteGuardedCommand(code, genKey, kRegistroPrompt, 1, 0, Buffer, Room);
}

namespace M60880PAV100 {

int ActionPrintText(unsigned char, char* Buffer, int Room) {
    return AskTextAttribute(false, Buffer, Room);
}

int ActionProgText(unsigned char, char* Buffer, int Room) {
    return AskTextAttribute(true, Buffer, Room);
}

int Action_TasaIva(unsigned char, char* Buffer, int Room) {
    return AskTaxRate(Buffer, Room);
}

int Action_SetIVARates(unsigned char, char* Buffer, int Room) {
    static constexpr const char* kPrompts[] = {
        "\nTasa imponible ITBMS1 : ",
        "\nTasa imponible ITBMS2 : ",
        "\nTasa imponible ITBMS3 : ",
        "\nTasa imponible ITBMS4 : ",
    };
    return WriteGuardedCommand(kSetIvaRatesCode, GenKeyPanama, kPrompts, 4, 5, Buffer, Room);
}

int ActionInitEprom(unsigned char, char* Buffer, int Room) {
    static constexpr const char* kPrompts[] = {
        "\nLínea 1 de Razón Social : ",
        "\nLínea 2 de Razón Social : ",
        "\nLínea 3 de Razón Social : ",
        "\nRUC del emisor : ",
        "\nDV del emisor : ",
        "\nNúmero de Registro de la impresora : ",
        "\nNombre 1 del distribuidor : ",
        "\nNombre 2 del distribuidor : ",
        "\nNombre 3 del distribuidor : ",
        "\nRUC del distribuidor : ",
        "\nDV del distribuidor : ",
    };
    return WriteGuardedCommand(kInitEpromCode, GenKeyPanama, kPrompts, 11, 0, Buffer, Room);
}

int ActionKillEprom(unsigned char, char* Buffer, int Room) {
    return AskRegistrationGuarded(kKillEpromCode, GenKeyPanama, Buffer, Room);
}

int ActionClearAudit(unsigned char, char* Buffer, int Room) {
    return AskRegistrationGuarded(kClearAuditCode, GenKeyPanama, Buffer, Room);
}

}  // namespace M60880PAV100
