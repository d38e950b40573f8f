// The members of the individual-configuration dialog (opcode 64h, and the Mexican and Chilean
// variants): each is a list of parameters, shown as a numbered menu by doConfigIndiv.
//
// Most members take their parameters from one catalogue and differ in which codes they offer
// and in a few labels and value descriptions; every difference is written out in the member's
// own list, so that each list reads like the table it comes from.
#include <cstdio>
#include <span>

#include "actions.h"
#include "actions_support.h"

namespace {

struct ConfigParam {
    char code;           // parameter code written into the command
    const char* label;   // menu text
    const char* values;  // shown when the value is asked
};

// How a member numbers its menu lines.
enum class Numbering {
    Plain,       // "1 - Label"
    WideDash,    // "1 -  Label"
    Apostrophe,  // "'1' - Label"
};

constexpr int kMaxOptions = 20;

// Builds the menu of `params` and runs the dialog. The last line doubles as the prompt.
int RunConfigMenu(std::span<const ConfigParam> params, Numbering numbering, char* Buffer,
                  int Room) {
    static constexpr const char* kNumberFormats[] = {"%d - %s%s", "%d -  %s%s", "'%d' - %s%s"};
    char lines[kMaxOptions][160];
    const char* par1[kMaxOptions];
    char codes[kMaxOptions];
    const char* par2[kMaxOptions];
    const int count = static_cast<int>(params.size() < kMaxOptions ? params.size() : kMaxOptions);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        std::snprintf(lines[i], sizeof lines[i], kNumberFormats[static_cast<int>(numbering)], i + 1,
                      params[i].label, last ? " : " : "\n");
        par1[i] = lines[i];
        codes[i] = params[i].code;
        par2[i] = params[i].values;
    }
    return doConfigIndiv(Buffer, count, par1, codes, par2, Room);
}

// ---- The catalogue of the Argentine and Uruguayan members ----
constexpr const char* kImprime = "'P' ... Imprime; Otros NO Imprime";

constexpr ConfigParam kCambio{'4', "Impresión de CAMBIO $0.00", kImprime};
constexpr ConfigParam kLeyendas{'5', "Impresión de leyendas opcionales", kImprime};
constexpr ConfigParam kCorte{'6', "Corte de Papel",
                             "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"};
constexpr ConfigParam kMarco{'7', "Impresión de marco", kImprime};
constexpr ConfigParam kReimpresion{'8', "Re-Impresión de documentos cancelados",
                                   "'P' ... Re-Imprime Doc Cancelados; Otros NO Re-Impr."};
constexpr ConfigParam kCopias{'9', "Número de copias de documento",
                              "'0' ... No permite\n'1' ... Original  \n'2' ... Duplicado \n"
                              "'3' ... Triplic   \n'4' ... Cuadruplicado"};
constexpr ConfigParam kSaldo{':', "Descripción de pago para saldo",
                             "Descripción de hasta 80 caracteres"};
constexpr ConfigParam kSonido{';', "Sonido", "'P' ... Habilita Sonido; Otros No habilita"};
constexpr ConfigParam kAltoHoja{'<', "Alto de la hoja",
                                "'M' .... Reducido\n'A' .... A4\n'O' .... Oficio"};
constexpr ConfigParam kAnchoHoja{'=', "Ancho de la hoja", "'M' .... Reducido\n'N' .... Normal"};
constexpr ConfigParam kEstacionXZ{'>', "Estación de impresión del reporte X/Z",
                                  "'T' .... Ticket\n'S' .... Slip"};
constexpr ConfigParam kModoImpresion{'?', "Modo de impresión",
                                     "'M' .... Ticket + Tractor\n'A' .... Tractor"};
constexpr ConfigParam kDesborde{'@', "Chequeo de desborde en el documento",
                                "'P' ... Chequea desbordes en todos los comandos\n"
                                "Otros.. Chequea desbordes sólo al cerrar"};
constexpr ConfigParam kTapa{'A', "Chequeo de tapa abierta",
                            "'P' .... Chequea tapa abierta; Otros, no chequea"};
constexpr ConfigParam kIdCopias{'B', "Impresión ID de copias",
                                "'P' .... Imprime ID de copias en DNFHs\nOtros... No imprime"};
constexpr ConfigParam kUsarColor{'C', "Usar color alternativo de impresión",
                                 "'P' .... Imprime utilizando el color standard\n"
                                 "Otros... Imprime utilizando el color alternativo de la cinta"};
constexpr ConfigParam kColor{'D', "Color alternativo de impresión",
                             "'N' .... Impresión en color negro\n'R' .... Impresión en color rojo"};
constexpr ConfigParam kBorraAuditoria{'E', "Borrado automático auditoría",
                                      "'P' .... Borra automát. auditoría cuando no hay lugar en "
                                      "disco\nOtros .. No borra"};

// Variants of catalogue entries used by some members.
constexpr const char* kHabilita = "'P' .... Habilita\nOtros .. No habilita";
constexpr ConfigParam kAltoHojaReducidoA4{'<', kAltoHoja.label, "'M' .... Reducido\n'A' .... A4"};
constexpr ConfigParam kAltoHojaReducidoA4Corto{'<', kAltoHoja.label,
                                               "'M' ... Reducido\n'A' ... A4"};
constexpr ConfigParam kTalonCheque{'@', "Hoja de cheque con talón de inicio", kHabilita};
constexpr ConfigParam kChequesLote{'A', "Impresión de cheques por lote", kHabilita};
constexpr ConfigParam kDesbordes{'@', "Chequeo de desbordes en el documento", kDesborde.values};
constexpr ConfigParam kDescripcionSaldo{':', kSaldo.label, "Descripción "};

// Members in menu order. Most begin with the same eight parameters (codes 4 to ;) and go on
// with the sheet parameters (codes < to ?); each difference is written in place.
#define FIRST_EIGHT kCambio, kLeyendas, kCorte, kMarco, kReimpresion, kCopias, kSaldo, kSonido
#define SHEET_REST kAnchoHoja, kEstacionXZ, kModoImpresion

// clang-format off
constexpr ConfigParam k510[] = {FIRST_EIGHT};
constexpr ConfigParam kMD690[] = {FIRST_EIGHT, kAltoHoja, SHEET_REST};
constexpr ConfigParam k627[] = {FIRST_EIGHT, kAltoHoja, SHEET_REST, kDesborde, kTapa};
constexpr ConfigParam k637[] = {
    FIRST_EIGHT, kAltoHoja, SHEET_REST,
    {'@', kDesborde.label,
     "'P' .... Chequea desbordes en todos los comandos\nOtros... Chequea desbordes sólo al cerrar"},
    {'A', kTapa.label, "'P' .... Chequea tapa abierta\nOtros .. No chequea"},
    kIdCopias, kUsarColor, kColor, kBorraAuditoria};
constexpr ConfigParam k627UY[] = {
    FIRST_EIGHT, kAltoHoja, SHEET_REST, kDesborde,
    {'A', kTapa.label, "'P' .... Chequea tapa abierta\nOtros... No chequea"},
    kIdCopias,
    {'C', "Impresión color negro", "'P' .... Impresión color negro\nOtros... Imprime rojo"},
    {'D', "Chequeo opcional de límite superior de rango de validez para TRX",
     "'P' .... Chequea el límite superior del rango\nOtros... No chequea"}};
constexpr ConfigParam k260[] = {kCambio, kLeyendas, kCorte, kDescripcionSaldo};
constexpr ConfigParam k394[] = {kCambio, kLeyendas, kCorte};
constexpr ConfigParam k511[] = {FIRST_EIGHT, kAltoHojaReducidoA4Corto};
constexpr ConfigParam k513[] = {FIRST_EIGHT, kAltoHojaReducidoA4, SHEET_REST, kTalonCheque,
                                kChequesLote};
constexpr ConfigParam k7400[] = {
    FIRST_EIGHT,
    {'<', kAltoHoja.label,
     "'C' ... Carta\n'A' ... A4\n'a' ... A4 rotada\n'O' ... Oficio\n'o' ... Oficio rotada\n"
     "'U' ... Definida por el usuario"},
    SHEET_REST, kTalonCheque, kChequesLote};
constexpr ConfigParam k690CAE[] = {FIRST_EIGHT, kAltoHoja, SHEET_REST,
                                   {'@', "Imprime en estación de auditoría", kImprime}};
constexpr ConfigParam kMD720v203[] = {FIRST_EIGHT, kAltoHoja, SHEET_REST, kDesborde, kTapa};
constexpr ConfigParam kMQ46[] = {
    FIRST_EIGHT, {'<', kAltoHoja.label, "'C' ... Carta\n'A' ... A4\n'O' ... Oficio"}, kDesborde};
constexpr ConfigParam k3480[] = {FIRST_EIGHT, kAltoHojaReducidoA4Corto, kDesborde};
constexpr ConfigParam k260v302[] = {kCambio, kLeyendas, kCorte, kDescripcionSaldo, kReimpresion,
                                    kDesbordes};
constexpr ConfigParam k394v201[] = {kCambio, kLeyendas, kCorte, kReimpresion, kDesbordes};
constexpr ConfigParam k627v201[] = {
    FIRST_EIGHT, kAltoHoja, SHEET_REST, kDesborde,
    {'A', kTapa.label, "'P' .... Chequea tapa abierta\nOtros .. no chequea"},
    kIdCopias, kUsarColor};
// clang-format on
#undef SHEET_REST
#undef FIRST_EIGHT

// ---- Panamá and Venezuela ----
constexpr const char* kAvisoRtc =
    "'0' ... No hay aviso\n'1' ... Aviso al host\n'2' ... Aviso impreso\n'3' ... Ambos avisos";
constexpr const char* kCentrado = "'P'.... Imprime centrado\nOtro .. No imprime centrado";

constexpr ConfigParam kTipoCorte{'1', "Tipo de corte del papel de facturas", kCorte.values};
constexpr ConfigParam kPrecioVenta{
    '2', "Calificador de precio de venta",
    "'T' ... Precio total (incluye el impuesto)\nOtro .. Precio base"};
constexpr ConfigParam kFormatoMontos{
    '3', "Calificador de formato de montos/cantid/porcentajes.",
    "'M' ... Montos, cantidades y porcentajes modificados\nOtro .. Sin modificar"};
constexpr ConfigParam kSignoMonetario{'4', "Cadena de caracteres del signo monetario",
                                      "Texto libre (1 a 5 caracteres)"};
constexpr ConfigParam kTipoDisplay{'5', "Tipo de display",
                                   "'O' ... Display original\nOtro .. Display nuevo"};
constexpr const char* kMarcoPanama = "'P' ... Impresión de marco\nOtro .. No imprime marco";

constexpr ConfigParam kMQ46FPA[] = {
    kTipoCorte,
    kPrecioVenta,
    kFormatoMontos,
    kSignoMonetario,
    kTipoDisplay,
    {'6', "Impresión de marco", kMarcoPanama},
    {'7', "Impresión de ajuste por redondeo",
     "'P' ... Imprime siempre\n'F' ... Imprime al final\nOtro .. No imprime"},
    {'8', "Aviso error RTC", kAvisoRtc}};
constexpr ConfigParam k60880PA[] = {
    kTipoCorte,     kPrecioVenta,
    kFormatoMontos, kSignoMonetario,
    kTipoDisplay,   {'6', "Impresión de marco (sólo para impresor de hoja)", kMarcoPanama},
    kMQ46FPA[6],    kMQ46FPA[7]};
constexpr ConfigParam kRifCentrado{'6', "Impresión de línea de RIF centrada", kCentrado};
constexpr ConfigParam kRazonCentrada{'7', "Impresión de línea de Razon Social centrada", kCentrado};
constexpr ConfigParam kMQ46VE[] = {
    kTipoCorte,
    kPrecioVenta,
    kFormatoMontos,
    kSignoMonetario,
    kTipoDisplay,
    kRifCentrado,
    kRazonCentrada,
    {'8', "Impresión de marco", "'P'.... Imprime marco\nOtro .. No imprime marco"},
    {'9', "Aviso error RTC", kAvisoRtc}};
constexpr ConfigParam kMR300VE[] = {kTipoCorte,   kPrecioVenta, kFormatoMontos, kSignoMonetario,
                                    kTipoDisplay, kRifCentrado, kRazonCentrada, kMQ46VE[8]};

// ---- México ----
constexpr const char* kImprimeMex = "'P' .... Imprime\nOtros .. No imprime";
constexpr ConfigParam kVK7MEX[] = {
    {'1', "Comportamiento ante corte de energía", "'P' .... Reimprime\nOtros .. No reimprime"},
    {'2', "Impresión de header/trailer en DNF Slip", kImprimeMex},
    {'3', "Longitud de línea en ticket", "Longitud (40-132 caracteres)"},
    {'4', "Longitud de línea en slip", "Longitud (40-132 caracteres)"},
    {'5', "Cantidad de líneas en slip o validación", "Longitud (60-120 líneas)"},
    {'6', "Pre-Impresión de header", "'P' .... Imprime\n'N' .... No imprime"}};

// ---- Chile: slip configuration ----
constexpr ConfigParam kSlipChile[] = {
    {'1', "Tipo de letra", "'A' .... Letra tipo A\n'B' .... Letra tipo B"},
    {'2', "Letra condensada", "'P' .... Condensada\nOtros .. Normal"},
    {'3', "Espaciado entre caracteres", "Ingrese un número entre 0 y 127"},
    {'4', "Espaciado entre líneas", "Ingrese un número entre 0 y 255"}};

}  // namespace

#define CONFIG_MEMBER(Name, Params, Style)                            \
    int Name(unsigned char, char* Buffer, int Room) {                 \
        return RunConfigMenu(Params, Numbering::Style, Buffer, Room); \
    }

CONFIG_MEMBER(M510V100::ActionConfigIndiv, k510, Plain)
CONFIG_MEMBER(MD690V100::ActionConfigIndiv, kMD690, Plain)
CONFIG_MEMBER(M627V100::ActionConfigIndiv, k627, Plain)
CONFIG_MEMBER(M637V100::ActionConfigIndiv, k637, Plain)
CONFIG_MEMBER(M627UYV100::ActionConfigIndiv, k627UY, Plain)
CONFIG_MEMBER(M260V100::ActionConfigIndiv, k260, Plain)
CONFIG_MEMBER(M627V201::ActionConfigIndiv, k627v201, Plain)
CONFIG_MEMBER(ActionConfigIndiv_394, k394, Plain)
CONFIG_MEMBER(ActionConfigIndiv_511, k511, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_513, k513, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_7400, k7400, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_690CAE, k690CAE, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_MD720v203, kMD720v203, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_MQ46, kMQ46, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_3480, k3480, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_260v302, k260v302, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_394v201, k394v201, WideDash)
CONFIG_MEMBER(ActionConfigIndiv_MQ46FPAv100, kMQ46FPA, Apostrophe)
CONFIG_MEMBER(M60880PAV100::ActionConfigIndiv, k60880PA, Apostrophe)
CONFIG_MEMBER(ActionConfigIndiv_MQ46VE_V100, kMQ46VE, Apostrophe)
CONFIG_MEMBER(MR300VEV100::ActionConfigIndiv, kMR300VE, Apostrophe)
CONFIG_MEMBER(VK7MEXV100::ActionConfigIndiv, kVK7MEX, Apostrophe)

#undef CONFIG_MEMBER

// The same dialog, with every option on a line of its own and an empty prompt.
int MCHAUDV100::ActionSetSlipCfg(unsigned char, char* Buffer, int Room) {
    constexpr int kOptions = sizeof kSlipChile / sizeof kSlipChile[0];
    char lines[kOptions][80];
    const char* menu[kOptions];
    char codes[kOptions];
    const char* values[kOptions];
    for (int i = 0; i < kOptions; ++i) {
        std::snprintf(lines[i], sizeof lines[i], "%d - %s\n", i + 1, kSlipChile[i].label);
        menu[i] = lines[i];
        codes[i] = kSlipChile[i].code;
        values[i] = kSlipChile[i].values;
    }
    return ConfigDialog(menu, kOptions, "", kOptions, codes, values, Buffer, Room);
}
