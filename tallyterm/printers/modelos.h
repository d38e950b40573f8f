// Printer model registry: the shared types of the printer knowledge (command sets, forms,
// status tables, model rows), the table `Modelos` and every lookup over it.
//
// Everything that differs between printer models is static data reached from one row of
// `Modelos`; the rest of the console asks these functions with the model identifier and never
// tests a model by name. A lookup whose identifier no row carries returns the "none" result
// (null, 0, false or -1) and reports nothing.
//
// Texts stored here are UTF-8 in the sources; the console's output converter shows them.
#pragma once

#include <string>

// Model identifiers. Values 1 to 68 without gaps; 0 means no model and ends `Modelos`.
enum PrinterVersions {
    VER_NONE = 0,
    VER_PRN_837_170_486 = 1,
    VER_PRN_838_171_VK7 = 2,
    VER_INKVALE = 3,
    VER_PRN510 = 4,
    VER_PRN511 = 5,
    VER_PRN512 = 6,
    VER_PRN513 = 7,
    VER_PRN5006 = 8,
    VER_CHILE = 9,
    VER_PRN690 = 10,
    VER_PRNMQ3 = 11,
    VER_PRN7400 = 12,
    VER_PRN690C = 13,
    VER_PRNVK7M = 14,
    VER_PRNMEX = 15,
    VER_CHILEAUD = 16,
    VER_PRN690_V201 = 17,
    VER_PRN690_CAE = 18,
    VER_PRNMQ3_V201 = 19,
    VER_PRN512_V201 = 20,
    VER_PRN260 = 21,
    VER_PRN540 = 22,
    VER_PRNVK8 = 23,
    VER_PRN720 = 24,
    VER_PRN394 = 25,
    VER_PRN540_V201 = 26,
    VER_PRNMQ4 = 27,
    VER_PRN540_V202 = 28,
    VER_PRN260_V201 = 29,
    VER_PRNVK8_V201 = 30,
    VER_PRN720_V101 = 31,
    VER_PRN260_V302 = 32,
    VER_PRNVK8M_V100 = 33,
    VER_PRN720_V203 = 34,
    VER_MQ46 = 35,
    VER_PRN540_V303 = 36,
    VER_PRN720_V102 = 37,
    VER_MR300VE_V100 = 38,
    VER_PRN260_V403 = 39,
    VER_PRN260_V504 = 40,
    VER_PRN627_V100 = 41,
    VER_PRN540_V203 = 42,
    VER_MQ46_V101 = 43,
    VER_PRN3480_V100 = 44,
    VER_PRN637_V100 = 45,
    VER_60880M_V100 = 46,
    VER_60880FPA_V100 = 47,
    VER_MQ46_V202 = 48,
    VER_PRNVK8_V302 = 49,
    VER_PRN394_V201 = 50,
    VER_MQ46FPA_V100 = 51,
    VER_PRN3480FPA_V100 = 52,
    VER_PRN953FPA_V100 = 53,
    VER_PRN540FPA_V100 = 54,
    VER_PRN540FVE_V100 = 55,
    VER_MQ46FVE_V100 = 56,
    VER_PRN627UY_V100 = 57,
    VER_PRN37000FPA_V100 = 58,
    VER_PRN560_V100 = 59,
    VER_PRN627_V201 = 60,
    VER_PRN6000ME_V100 = 61,
    VER_PRN6000M_V100 = 62,
    VER_PRN970ME_V100 = 63,
    VER_MR6000AR_V100 = 64,
    VER_PRN4700DPA_V100 = 65,
    VER_MR880AR_V100 = 66,
    VER_PRN_RZ4000AR_V100 = 67,
    VER_PRN_7300AR_V100 = 68,
    VER_LAST = VER_PRN_7300AR_V100
};

// An action: runs while a command is built, asks its own questions and writes its part of the
// command at `Buffer` (the current write position inside the 1024-byte command buffer, zero
// beyond what is written). `Room` is the number of bytes left in that buffer from `Buffer` on,
// its terminating NUL included: the action writes at most `Room` - 1 characters, however long
// the answers typed. Returns the number of characters written; writes no separator after its
// text.
using ACTION = int (*)(unsigned char CodOper, char* Buffer, int Room);

// One field of a form. A form is an array of these ending with an entry whose `Msg` is null.
struct Formatos {
    const char* Msg;     // prompt; "" asks nothing (action-only field)
    const char* Format;  // printf format of the typed text; null means "%s"
    ACTION Action;       // called before the prompt, or null
};

// Names of the data fields of an answer (first name = answer field 2). The list ends with a null
// pointer; an empty name means that the field is not shown.
using RESPUESTAS = const char* const*;

// One menu command. A set is an array of these ending with an entry whose `Opcion` is null.
// `Form` and `Respuestas` are the only members changed at run time (command interception
// replaces them for the model in use), which is why sets are not const.
struct COMMANDSET {
    const char* Opcion;       // key(s) typed to choose it, compared exactly
    unsigned char CodOper;    // opcode; 0 = shown but never sent
    const char* Descripcion;  // command name
    const Formatos* Form;     // fields to ask for, or null
    const char* BufAux;       // fixed tail beginning with the separator 1Ch, or null
    RESPUESTAS Respuestas;    // answer field names, or null
};

// Status table entries (each table ends with its marker row).
struct ESTADOVALOR {  // low byte / one-character auxiliary status; ends at Valor FFh
    char Valor;
    const char* Mensaje;
};
struct ESTADOMASCARA {  // flag bits of the auxiliary status; ends at Mascara 0
    unsigned Mascara;
    const char* Mensaje;
};
struct TIPODOCUMENTO {  // document types; ends at Valor 0
    unsigned Valor;
    const char* Mensaje;
};

inline constexpr char ESTADOVALOR_FIN = static_cast<char>(0xFF);

// How bit 14 of the printer status (the cash drawer) reads.
enum LOGICA_CAJON { LOGICA_POSITIVA = 0, LOGICA_NEGATIVA = 1 };

// A menu page is a null-terminated array of lines; a menu is an array of pages.
using MENU = const char***;

// Sixteen texts, index = bit number; null = the bit has no message.
using BITTEXTS = const char* const*;

// One row of `Modelos`.
struct MODELO {
    const char* Region;  // one of the region constants below, compared by identity
    int Version;         // PrinterVersions
    const char* strModel;
    const char* PrnName;
    COMMANDSET* CommandSet;
    MENU Menu;
    unsigned NPages;
    const ESTADOVALOR* StatLow;
    const ESTADOMASCARA* StatHigh;
    const TIPODOCUMENTO* StDoc;
    BITTEXTS FiscalStatus;
    BITTEXTS PrinterStatus;
    bool BajaPideNroSerie;
    bool ManejaStatPrn;
    const char* MensajeStatPrn;
    bool ManejaCambioVelocidad;
    bool ManejaCajon;
    LOGICA_CAJON CondicionCajon;
    bool ManejaBajaFiscal;
};

// Region constants: one text per fiscal regulation. Membership is decided by the identity of
// the pointer, never by its text.
extern const char IMP_ARGENTINA[];
extern const char IMP_PANAMA[];
extern const char IMP_VENEZUELA[];
extern const char IMP_URUGUAY[];
extern const char IMP_MEXICO[];
extern const char IMP_CHILE[];
extern const char IMP_CABA[];

// Messages shown while a printer keeps answering STATPRN.
extern const char STATPRN_MensajeEspera[];
extern const char STATPRN_MensajeError[];

// 72 model rows in a fixed order (the order decides `MatchVersion`) and one end row.
extern const MODELO Modelos[];
inline constexpr int NUM_MODELOS = 72;

// First row that carries `Version`, or null.
const MODELO* GetModelo(int Version);

int GetVersionCF(const char* s);
int MatchVersion(const char* s);
void ImprimirModelos(const char* LeftSpaces);

const char* GetPrnName(int Version);
MENU GetMenuCF(int Version);
COMMANDSET* GetCommandSet(int Version);
int GetNPages(int Version);
const ESTADOVALOR* GetTblStatusLow(int Version);
const ESTADOMASCARA* GetTblStatusHigh(int Version);
const TIPODOCUMENTO* GetTblStatusDoc(int Version);

// The row of the menu's prompt: the window's last row (24 when it has fewer or is unknown).
unsigned int MenuPromptRow();
void PrintMenu(int Version, int Page, int NPages, const std::string& CommParams);
void PrintCommandSet(int Version);

bool ImpresorManejaStatprn(int Version);
const char* ObtenerMensajeStatprn(int Version);
bool ImpresorManejaCambioDeVelocidad(int Version);
bool ImpresorManejaCajon(int Version);
bool EsImpresorArgentina(int Version);
bool EsImpresorPanama(int Version);
bool EsImpresorVenezuela(int Version);
bool EsImpresorUruguay(int Version);
bool ImpresorTieneSlip(int Version);
