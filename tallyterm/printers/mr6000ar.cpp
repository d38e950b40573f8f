// RG3561 printer support: the dialogs of the command set, the status analysis and the helpers
// of the answer display.
#include "mr6000ar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actions.h"
#include "actions_support.h"
#include "console/column_layout.h"
#include "console/console.h"
#include "mr6000v100.h"
#include "split.h"
#include "utils.h"
#include "xntoi.h"

namespace MR6000V100 {

namespace {

using TVL::Argentina::RG3561::Tarvo_Funcs::EstadoAuxiliar;
namespace TF = TVL::Argentina::RG3561::Tarvo_Funcs;

const char SinMensaje[] = "<No hay mensaje disponible para este estado>\n";

const std::map<TF::EstadosFiscales, const char*>& MapaEstadosFiscales() {
    static const std::map<TF::EstadosFiscales, const char*> mapa = {
        {TF::DESCONOCIDO, "Estado desconocido"},
        {TF::NO_INICIALIZADO, "CF No Incializado"},
        {TF::INICIO_JORNADA_FISCAL, "Inicio Jornada Fiscal"},
        {TF::EN_JORNADA_FISCAL, "En Jornada Fiscal"},
        {TF::VENDIENDO_ITEMS, "Vendiendo items"},
        {TF::IMPRIMIENDO_TEXTO_FISCAL, "Imprimiendo texto fiscal"},
        {TF::PAGANDO, "Pagando"},
        {TF::INGRESANDO_OTROS_TRIBUTOS, "Ingresando otros tributos"},
        {TF::REALIZANDO_OPERACION_AJUSTE, "Realizando operación ajuste"},
        {TF::REALIZANDO_OPERACION_GLOBAL_IVA, "Realizando operación global IVA"},
        {TF::REALIZANDO_OPERACION_ANTICIPO, "Realizando operación anticipo"},
        {TF::IMPRIMIENDO_LINEAS_RECIBO, "Imprimiendo lineas de recibo"},
        {TF::IMPRIMIENDO_TEXTO_NO_FISCAL, "Imprimendo texto no fiscal"},
        {TF::CINTA_AUDITORIA_CASI_LLENA, "Cinta de auditoría completa, esperando última zeta"},
        {TF::CINTA_AUDITORIA_LLENA, "Cinta de auditoría completa"},
        {TF::CONTROLADOR_FISCAL_ESPERANDO_BAJA, "Controlador fiscal esperando baja"},
        {TF::CONTROLADOR_FISCAL_DADO_DE_BAJA, "Controlador fiscal dado de baja"},
        {TF::CONTROLADOR_FISCAL_BLOQUEADO, "Controlador fiscal bloqueado"},
    };
    return mapa;
}

// Flag 7 (cashier active) has no text and is never shown.
const std::map<EstadoAuxiliar::Bits, const char*>& MapaEstadosAuxiliares() {
    static const std::map<EstadoAuxiliar::Bits, const char*> mapa = {
        {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_LLENA, "Memoria de auditoría llena"},
        {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_CASI_LLENA, "Memoria de auditoría casi llena"},
        {EstadoAuxiliar::BIT_DATOS_CLIENTE_ALMACENADOS, "Datos de cliente almacenados"},
        {EstadoAuxiliar::BIT_CODIGO_BARRAS_ALMACENADO, "Código de barras almacenado"},
        {EstadoAuxiliar::BIT_MODO_ENTRENAMIENTO, "Operando en modo entrenamiento"},
        {EstadoAuxiliar::BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO,
         "El último comprobante fue cancelado"},
    };
    return mapa;
}

const char* Campo(const char* const* Fields, int NFields, int i) {
    return (Fields != nullptr && i < NFields && Fields[i] != nullptr) ? Fields[i] : "";
}

void MostrarAuxiliar(const char* campo) {
    char digitos[5] = {'0', '0', '0', '0', '\0'};  // a short field reads as padded with zeros
    for (int i = 0; i < 4 && campo[i] != '\0'; ++i) digitos[i] = campo[i];
    const EstadoAuxiliar aux(static_cast<std::uint16_t>(xntoi(digitos, 4)));
    ShowLine("\n\nSignificado del estado auxiliar [%04X]: \n", aux.ToInteger());
    bool hubo = false;
    for (const auto& [bit, texto] : MapaEstadosAuxiliares()) {
        if (aux.Test(bit)) {
            ShowLine("%s\n", texto);
            hubo = true;
        }
    }
    if (!hubo) ShowLine("%s", SinMensaje);
}

void MostrarEstadoInterno(const char* campo) {
    // Read as the printer's unsigned number: "-1" shows as 4294967295.
    const unsigned estado = static_cast<unsigned>(std::strtol(campo, nullptr, 10));
    ShowLine("\nEstado interno [%u]: \n", estado);
    const auto& mapa = MapaEstadosFiscales();
    const auto it = estado <= TF::CONTROLADOR_FISCAL_BLOQUEADO
                        ? mapa.find(static_cast<TF::EstadosFiscales>(estado))
                        : mapa.end();
    if (it != mapa.end()) {
        ShowLine("%s\n", it->second);
    } else {
        ShowLine("%s", SinMensaje);
    }
}

void MostrarComprobante(const char* campo) {
    ShowLine("\nComprobante en curso: \n");
    const unsigned documento = static_cast<unsigned>(std::strtol(campo, nullptr, 10));
    if (documento == 0) {
        ShowLine("Actualmente no hay un documento abierto\n");
        return;
    }
    for (const TIPODOCUMENTO* d = StDoc; d->Valor != 0; ++d) {
        if (d->Valor == documento) {
            ShowLine("Documento Actual: %s\n", d->Mensaje);
            return;
        }
    }
}

// ---- Document-type picker ----

bool EsUno(unsigned char CodOper, std::initializer_list<unsigned char> codes) {
    for (unsigned char c : codes) {
        if (c == CodOper) return true;
    }
    return false;
}

// Which document types a command accepts. The daily-close report is a document one can query,
// copy, mail or download, but not open; the audit and service documents can also be asked for
// in the accumulated reports.
bool Ofrece(unsigned char CodOper, unsigned tipo) {
    if (tipo == INFORME_DIARIO_DE_CIERRE) return EsUno(CodOper, {0x2A, 0xB4, 0xAF, 0xA9});
    switch (tipo) {
        case DETALLE_DE_VENTAS:
        case CAMBIO_FECHA_HORA:
        case CAMBIO_CATEGORIZACION_IVA:
        case CAMBIO_INSCRIPCION_ING_BRUTOS:
        case INFORME_DE_AUDITORIA:
        case MENSAJE_CF:
            return EsUno(CodOper, {0x2A, 0xB4, 0xAF, 0xA9, 0x8A, 0x8B, 0x8C});
        default:
            return true;
    }
}

// ---- Configuration ----

struct ParametroConfig {
    const char* linea;  // menu line; the last one offered is the prompt of the choice
    char letra;         // parameter letter written into the command
    const char* valores;
};

// The family's parameters in menu order; the last line doubles as the prompt of the choice.
constexpr ParametroConfig kParametros[] = {
    {" 1 ... Límite de documentos B/C\n", 'B', "Monto"},
    {" 2 ... Impresión de CAMBIO 0.00\n", 'C', "'P' ... Imprime; Otros NO Imprime"},
    {" 3 ... Impresión de leyendas opcionales\n", 'L', "'P' ... Imprime; Otros NO Imprime"},
    {" 4 ... Corte de papel\n", 'P', "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"},
    {" 5 ... Reimpresión de cancelados\n", 'R',
     "'P' ... Re-Imprime Doc Cancelados; Otros NO Re-Impr."},
    {" 6 ... Leyenda de pago para saldo\n", 'S', "Descripción"},
    {" 7 ... Habilitación de sonido\n", 'A', "'P' ... Habilita Sonido; Otros No habilita"},
    {" 8 ... Chequeo de desborde\n", 'D',
     "'P' .... Chequea desbordes en todos los comandos\n"
     "Otros... Chequea desbordes sólo al cerrar"},
    {" 9 ... Borrado automático de auditoría\n", 'E',
     "'P' .... Borra automát. auditoría cuando no hay lugar en disco\nOtros .. No borra"},
    {"10 ... Tipo de habilitación\n", 'H',
     "'A' .... Documentos A\n'L' .... Documentos A con leyenda\n'M' .... Documentos M"},
    {"11 ... Interlineado\n", 'I',
     "'M' .... Interlineado mínimo\n'N' .... Interlineado normal\n"
     "'A' .... Interlineado máximo"},
    {"12 ... Timeout de envío de respuesta en espera\n", '8', "Timeout en segundos"},
    {"13 ... Impresión de código QR : ", '9', "'P' .... Imprime; Otros NO Imprime"},
};
constexpr int kOpciones = sizeof kParametros / sizeof kParametros[0];
// On the 7300 the QR line is no longer the last: it ends with a line break, and the
// power-saving timeout follows as the 14th option.
constexpr ParametroConfig kQR7300{"13 ... Impresión de código QR\n", '9', kParametros[12].valores};
constexpr ParametroConfig kAhorroEnergia7300{"14 ... Timeout modo ahorro energía : ", 'F',
                                             "Timeout en segundos"};

int DialogoConfig(const ParametroConfig* parametros, int n, bool OnlyCheck, char* Buffer,
                  int Room) {
    constexpr int kMax = kOpciones + 1;
    const char* lineas[kMax];
    char letras[kMax];
    const char* valores[kMax];
    if (n > kMax) n = kMax;
    for (int i = 0; i < n; ++i) {
        lineas[i] = parametros[i].linea;
        letras[i] = parametros[i].letra;
        valores[i] = parametros[i].valores;
    }
    return doConfigIndiv(Buffer, n, lineas, letras, OnlyCheck ? nullptr : valores, Room);
}

// ---- Configuration answer ----

constexpr int kMaxLista = 2000;
constexpr int kMaxItems = 100;
constexpr int kMaxItem = 200;

// Copies at most `max` characters of `text` into `out` (of max + 1 bytes).
void CopiaCorta(const char* text, char* out, int max) {
    std::strncpy(out, text, static_cast<size_t>(max));
    out[max] = '\0';
}

// ---- Document-type picker ----

using TipoListado = std::pair<unsigned, const char*>;

// The listed types in columns that fit the window with the `propias` lines the picker shows
// above them and its prompt below: "001 ... Factura A" while that fits whole, else with the
// number and text one blank apart, and only then cut ("~") where a column is still too wide.
std::vector<std::string> ColumnasDeTipos(const std::vector<TipoListado>& tipos, int propias) {
    unsigned int ancho = 80, alto = 24;
    if (!Console::GetConsoleSize(ancho, alto) || ancho == 0 || alto == 0) {
        ancho = 80;
        alto = 24;
    }
    // The last column of the window stays free: a row that fills it wraps on some terminals.
    const std::size_t columnas_de_texto = ancho > 1 ? ancho - 1 : 1;
    const int filas = static_cast<int>(alto) - propias - 1;
    const std::size_t max_filas = filas > 0 ? static_cast<std::size_t>(filas) : 1;
    Console::ColumnLayout layout;
    for (const char* separador : {" ... ", " "}) {
        std::vector<std::string> celdas;
        for (const auto& [codigo, texto] : tipos) {
            char numero[8];
            std::snprintf(numero, sizeof numero, "%03u", codigo);
            celdas.push_back(numero + std::string(separador) + texto);
        }
        layout = Console::LayOutInColumns(celdas, columnas_de_texto, max_filas);
        if (!layout.cut) break;
    }
    return layout.rows;
}

}  // namespace

bool EsModeloRG3561(int Version) {
    return Version == VER_MR6000AR_V100 || Version == VER_MR880AR_V100 ||
           Version == VER_PRN_RZ4000AR_V100 || Version == VER_PRN_7300AR_V100;
}

int GetDocumentID(unsigned char CodOper, char* Buffer, int Room) {
    std::map<unsigned, const char*> tipos;
    for (const TIPODOCUMENTO* d = StDoc; d->Valor != 0; ++d) {
        if (Ofrece(CodOper, d->Valor)) tipos.emplace(d->Valor, d->Mensaje);
    }
    CommandWriter out(Buffer, Room);
    if (tipos.empty()) return out.Finish();

    int propias = 2;  // the empty line and the title
    if (CodOper == 0x8B) {
        ShowLine("%s",
                 "\nIndicar el tipo de comprobante a chequear o tipear <enter>\n"
                 "para ver todos los documentos.\n");
        propias += 3;
    }
    ShowLine("%s", "\nIdentificador de comprobante...\n");
    // The last type becomes the prompt, whole; the others are listed in columns, so that the
    // list fits a 24-row screen.
    const auto ultimo = std::prev(tipos.end());
    for (const std::string& fila :
         ColumnasDeTipos(std::vector<TipoListado>(tipos.begin(), ultimo), propias)) {
        ShowLine("%s\n", fila.c_str());
    }
    char prompt[120];
    std::snprintf(prompt, sizeof prompt, "%03d ... %s : ", static_cast<int>(ultimo->first),
                  ultimo->second);

    for (;;) {
        const Answer answer = AskAnswer(prompt, false);
        if (answer.Empty()) return out.Finish();
        const int codigo = DecimalValue(answer.View());
        const auto elegido = tipos.find(static_cast<unsigned>(codigo));
        if (codigo > 0 && elegido != tipos.end()) {
            char texto[12];
            const int length =
                std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(codigo));
            // A code cut short would name another document type: all of it or nothing.
            if (length <= out.Left()) {
                out.Put(texto);
                // The list may show the text cut: here it stands whole.
                ShowLine("Comprobante elegido : %03d ... %s\n", codigo, elegido->second);
            }
            return out.Finish();
        }
    }
}

int ActionConfig(unsigned char, char* Buffer, int Room, bool OnlyCheck) {
    return DialogoConfig(kParametros, kOpciones, OnlyCheck, Buffer, Room);
}

int ActionSetConfig(unsigned char CodOper, char* Buffer, int Room) {
    return ActionConfig(CodOper, Buffer, Room, false);
}

int ActionGetConfig(unsigned char CodOper, char* Buffer, int Room) {
    return ActionConfig(CodOper, Buffer, Room, true);
}

int ActionSetAtributo(unsigned char, char* Buffer, int Room) {
    ShowLine("%s", "\nAtributos del texto : \n\n");
    ShowLine("%s",
             "Nota 1: Para ingresar el valor por omisión tipear <enter>.\n"
             "Npta 2: Es posible ingresar más de una opción de atributo separando cada\n"
             "una por el caracter ',' (ejemplo '2,4') : \n\n");
    ShowLine("%s", "1 ... Borrado de texto o línea no programada\n");
    ShowLine("%s", "2 ... Texto en doble ancho\n");
    ShowLine("%s", "3 ... Texto Centrado\n");
    Answer answer = AskAnswer("4 ... Texto en negrita : ", false);
    answer.CutTo(99);

    constexpr int kMaxOpciones = 16;
    const char* opciones[kMaxOpciones];
    const char* anterior = setfs(", ");
    const int n = split(answer.text, opciones, kMaxOpciones);
    setfs(anterior);

    unsigned atributo = 0;
    for (int i = 0; i < n; ++i) {
        const int opcion = DecimalValue(opciones[i]);
        if (opcion >= 1 && opcion <= 4) atributo |= 1u << (opcion - 1);
    }
    char texto[4];
    std::snprintf(texto, sizeof texto, "%X", atributo);
    CommandWriter out(Buffer, Room);
    out.Put(texto);
    return out.Finish();
}

void AnalizarRespuestaStatus(const char* const* Fields, int NFields) {
    MostrarAuxiliar(Campo(Fields, NFields, 2));
    MostrarEstadoInterno(Campo(Fields, NFields, 3));
    MostrarComprobante(Campo(Fields, NFields, 4));
}

RESPUESTAS RespuestasDeRegistro(int Version, unsigned char CodOper, const char* Campo2) {
    if (!EsModeloRG3561(Version) || CodOper < 0x8A || CodOper > 0x8D || Campo2 == nullptr)
        return nullptr;
    switch (Campo2[0]) {
        case '1':
            return CodOper == 0x8C ? Resp_SendDocInfo_Detalle_DF : Resp_SendZetaInfo_Detalle_DF;
        case '2':
            return Resp_SendZetaInfo_Detalle_DNFH;
        case '3':
            return Resp_SendZetaInfo_Detalle_DNFHNoAcum;
        case '4':
            return Resp_SendZetaInfo_Global;
        default:
            return nullptr;
    }
}

void MostrarItemsConfiguracion(const char* Campo2) {
    if (Campo2 == nullptr) return;
    char lista[kMaxLista + 1];
    CopiaCorta(Campo2, lista, kMaxLista);
    // One slot more than is shown, so that the last item shown does not carry the rest.
    const char* items[kMaxItems + 1];
    const char* anterior = setfs("|");
    int n = split2(lista, items, kMaxItems + 1);
    if (n > kMaxItems) n = kMaxItems;
    setfs("=");
    for (int i = 0; i < n; ++i) {
        char item[kMaxItem + 1];
        CopiaCorta(items[i], item, kMaxItem);
        // Three slots, so that a second "=" shows as a third part and the item is left out.
        const char* partes[3];
        if (split2(item, partes, 3) == 2) ShowLine("%45.45s = %s\n", partes[0], partes[1]);
    }
    setfs(anterior);
}

}  // namespace MR6000V100

namespace M7300V100 {

int ActionConfig(unsigned char, char* Buffer, int Room, bool OnlyCheck) {
    using MR6000V100::kOpciones;
    MR6000V100::ParametroConfig parametros[kOpciones + 1];
    std::copy(std::begin(MR6000V100::kParametros), std::end(MR6000V100::kParametros), parametros);
    parametros[kOpciones - 1] = MR6000V100::kQR7300;
    parametros[kOpciones] = MR6000V100::kAhorroEnergia7300;
    return MR6000V100::DialogoConfig(parametros, kOpciones + 1, OnlyCheck, Buffer, Room);
}

int ActionSetConfig(unsigned char CodOper, char* Buffer, int Room) {
    return ActionConfig(CodOper, Buffer, Room, false);
}

int ActionGetConfig(unsigned char CodOper, char* Buffer, int Room) {
    return ActionConfig(CodOper, Buffer, Room, true);
}

}  // namespace M7300V100
