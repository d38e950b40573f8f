#include "tallyterm.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmds.h"
#include "command_header.h"
#include "console/system.h"
#include "end_signals.h"
#include "getopt.h"
#include "intercep.h"
#include "ipclient.h"
#include "ivas.h"
#include "menu_notice.h"
#include "modelos.h"
#include "play.h"
#include "send_counter.h"
#include "sending.h"
#include "sequence_recording.h"
#include "serial_device_reason.h"
#include "socket.h"
#include "state.h"
#include "tallylink.h"
#include "toolkit_version.h"
#include "utils.h"

namespace {

constexpr const char kOptions[] = "vup:b:l:m:s:kr:c:etz";

// Longest option arguments kept: the fields of the model, file and host names hold 99
// characters, the port name 511.
constexpr std::size_t kMaxNameArgument = 99;
constexpr std::size_t kMaxPortArgument = 511;

// The key of a menu line: its first 10 characters.
constexpr std::size_t kMenuKeyLength = 10;

// Size of the trace line buffer (BufLog).
constexpr int kTraceBufferSize = 1000;

// The COM number a device path given with -p is bound to.
constexpr int kDevicePathComPort = 1;

// A -p argument that names a device rather than a COM number: a path of either system
// ("/dev/ttyUSB0", "\\.\COM10").
bool IsDevicePath(const char* name) {
    return std::strpbrk(name, "/\\") != nullptr;
}

const char Usage1[] =
    "\n"
    "Versión programa: V6.07\n"
    "Versión del conjunto Tally: " TALLY_TOOLKIT_VERSION
    "\n"
    "\n"
    "Funcionando con conexion directa al controlador :\n"
    "\n"
    "Uso : %s -p port [-b bauds] [opciones...]\n"
    "\n"
    "   -p port   ..... donde port es el COM serie a utilizar\n"
    "   -b bauds  ..... define la velocidad de la comunicación\n"
    "\n"
    "Funcionando como cliente de red :\n"
    "\n"
    "   Uso : %s -k -c ipaddr [-r port] [opciones...]\n"
    "\n"
    "   -k        ..... envia los comandos a un servidor de red\n"
    "   -c ipaddr ..... nombre o direccion de IP del servidor\n"
    "   -r port   ..... port del servidor de red (default: 1600)\n"
    "\n"
    "Funcionando en comunicacion con un conversor Ethernet-Serie\n"
    "\n"
    "   -e        ..... envia los comandos a un conversor Ethernet-Serie\n"
    "   -c ipaddr ..... nombre o direccion de IP del conversor\n"
    "   -r port   ..... port o socket asociado al puerto serie\n"
    "\n"
    "Opciones generales :\n"
    "\n"
    "\n";

const char UsageModels[] =
    "   -m modelo ..... modelo puede ser cualquiera de los siguientes strings :";

const char UsageCommonOptions[] =
    "   -v        ..... imprime información de debug\n"
    "   -l log    ..... loguea en un archivo la información de debug\n"
    "   -s archivo..... almacena en un archivo los comandos ejecutados\n"
    "   -t        ..... mide tiempo de ejecución de comandos (loguea en cmdtime.log)\n"
    "   -z        ..... modo Epson\n"
    "\n"
    "\n";

const char* program_name = "tallyterm";

// An option that cannot be used: the reason before the usage text and again after it, so that
// it is still on a 24-row screen once the usage text has scrolled past.
[[noreturn]] void BadOption(const std::string& reason) {
    // The program's own name without its folder, so that the line fits a narrow screen.
    const char* slash = std::strrchr(program_name, '/');
    const char* name = slash != nullptr ? slash + 1 : program_name;
    Console::FlushOutput();
    std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
    std::fflush(stderr);
    ShowUsage(program_name);
    Console::FlushOutput();
    std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
    std::exit(1);
}
char BufLog[kTraceBufferSize];
std::FILE* trace_file = nullptr;

// Copies an option argument into its field; an argument longer than the field is refused with
// a message and the usage text.
void CopyArgument(char option, char* field, std::size_t field_size, std::size_t max_length) {
    const char* value = get_optarg();
    const std::size_t length = std::strlen(value);
    if (length > max_length || length >= field_size) {
        BadOption(std::string("el argumento de -") + option + " tiene más de " +
                  std::to_string(max_length) + " caracteres");
    }
    std::memcpy(field, value, length + 1);
}

// An option's number: decimal digits only, within [low, high]; else a message saying why and the
// usage text (atoi would take "9600x" as 9600 and wrap 99999 into a port that was not asked).
long NumberArgument(char option, long low, long high) {
    const char* value = get_optarg();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value, &end, 10);
    const bool digits = value[0] >= '0' && value[0] <= '9' && *end == '\0' && errno == 0;
    if (!digits || number < low || number > high) {
        BadOption(std::string("el argumento de -") + option + " debe ser un número de " +
                  std::to_string(low) + " a " + std::to_string(high) + ": \"" + value + "\"");
    }
    return number;
}

struct StartOptions {
    bool model_given = false;
    bool baud_given = false;
    long baud = 0;
};

StartOptions ScanOptions(int argc, char** argv) {
    StartOptions start;
    Getopt::ResetGetopt();
    for (int letter; (letter = Getopt::getopt(argc, argv, kOptions)) != -1;) {
        switch (letter) {
            case 'p':
                CopyArgument('p', PortName, sizeof PortName, kMaxPortArgument);
                if (IsIPAddress(PortName)) {
                    std::snprintf(IPServer, sizeof IPServer, "%.99s", PortName);
                    NetworkMode = 1;
                } else {
                    // A path names the device itself; anything else is a COM number.
                    ComPort = IsDevicePath(PortName) ? kDevicePathComPort : std::atoi(PortName);
                    SerialMode = 1;
                }
                break;
            case 'b':
                start.baud_given = true;
                start.baud = NumberArgument('b', 1, 115200);
                break;
            case 'l':
                CopyArgument('l', LogFile, sizeof LogFile, kMaxNameArgument);
                LogFileEnabled = 1;
                SetFileLog(LogFile);
                break;
            case 'm':
                CopyArgument('m', Modelo, sizeof Modelo, kMaxNameArgument);
                start.model_given = true;
                break;
            case 's':
                CopyArgument('s', CommandsFile, sizeof CommandsFile, kMaxNameArgument);
                SaveCommands = 1;
                break;
            case 'k':
                NetClientMode = 1;
                break;
            case 'r':
                PortServer = static_cast<int>(NumberArgument('r', 1, 65535));
                break;
            case 'c':
                CopyArgument('c', IPServer, sizeof IPServer, kMaxNameArgument);
                break;
            case 'e':
                NetworkMode = 1;
                break;
            case 't':
                TimeMeasurement = 1;
                break;
            case 'z':
                UtilizarProtocoloEpson = 1;
                break;
            case 'v':
                Verbose = 1;
                break;
            case 'u':
                usage(argv[0]);
            default: {  // unknown letters and missing arguments
                const char wrong = static_cast<char>(Getopt::optopt);
                if (wrong != ':' && std::strchr(kOptions, wrong) != nullptr) {
                    BadOption(std::string("a la opción -") + wrong + " le falta su argumento");
                }
                BadOption(std::string("opción desconocida: -") + wrong);
            }
        }
    }
    return start;
}

[[noreturn]] void ConnectionFailed(int result) {
    ShowLine("ERROR %d.\n", result);
    ShowLine("No se pudo realizar la conexion con %s (port %d)\n", IPServer, PortServer);
    std::exit(1);
}

// Steps 2 to 6 of the start-up: one mode, and its link open.
void Connect() {
    if (!NetClientMode && !NetworkMode && !SerialMode) usage(program_name);
    // Network client over converter over serial line.
    if (NetClientMode) {
        NetworkMode = SerialMode = 0;
    } else if (NetworkMode) {
        SerialMode = 0;
    }

    if (NetClientMode) {
        if (IPServer[0] == '\0' || PortServer == 0) usage(program_name);
        const int result = OpenConnection(PortServer, IPServer);
        if (result < 0) ConnectionFailed(result);
        ConnectionEstablished = 1;
        return;
    }
    if (NetworkMode) {
        if (IPServer[0] == '\0' || PortServer == 0) usage(program_name);
        CommHandler = OpenTcpFiscal(IPServer, PortServer, 15000, 0);
        if (CommHandler < 0) ConnectionFailed(CommHandler);
        ConnectionEstablished = 1;
        return;
    }
    if (ComPort == 0) usage(program_name);
    const bool device_path = IsDevicePath(PortName);
    if (device_path) SetComDevice(ComPort, PortName);
    CommHandler = OpenComFiscal(ComPort, 0);
    if (CommHandler < 0) {
        const std::string device = device_path ? PortName : ComDeviceName(ComPort);
        if (device_path) {
            ShowLine("Error abriendo %s\n", PortName);
        } else {
            ShowLine("Error abriendo COM%d\n", ComPort);
        }
        std::string reason = SerialDeviceProblem(device);
        if (reason.empty())
            reason = "el sistema no lo dejó abrir (código " + std::to_string(CommHandler) + ")";
        ShowLine("%s: %s\n", device.c_str(), reason.c_str());
        std::exit(1);
    }
}

// The trace file of -l, open for the whole run; the program ends when it cannot be written.
void OpenTraceFile() {
    trace_file = System::OpenAppend(LogFile);
    if (trace_file == nullptr) {
        ShowFileError(LogFile, errno);
        std::exit(1);
    }
}

// The files of -l and -s are opened (the command file is opened again for every line) before
// the printer is reached, so that a name that cannot be written is refused at once, with its
// reason, rather than at the first command or in the middle of the printer search.
void OpenConsoleFiles() {
    if (LogFileEnabled) OpenTraceFile();
    if (SaveCommands) {
        std::FILE* commands = System::OpenAppend(CommandsFile);
        if (commands == nullptr) {
            ShowFileError(CommandsFile, errno);
            std::exit(1);
        }
        std::fclose(commands);
    }
}

// The menu, with the connection as it is now (the speed may have changed since the start) and,
// while a sequence is being recorded, a line that says so: the commands built then are not
// sent. Every prompt carries the same mark.
void ShowMenu() {
    if (NetClientMode || NetworkMode) {
        std::snprintf(CommParams, sizeof CommParams, "%s", IPServer);
    } else {
        std::snprintf(CommParams, sizeof CommParams, "%6ld Baudios", BaudRate);
    }
    PrintMenu(Version, Page, NPages, CommParams);
    const unsigned int prompt_row = MenuPromptRow();
    // Lines above the prompt, last first: a notice of what just happened, then the recording.
    std::vector<std::string> above = TakeMenuNotices();
    std::reverse(above.begin(), above.end());
    if (Programming) {
        const std::string& file = RecordingFileName();
        // Two short lines: one long line would be cut at 80 columns.
        above.push_back("Los comandos no se envían; S termina la grabación.");
        above.push_back("Grabando secuencia en \"" + file + "\".");
        SetPromptMark("[Grabando " + file + "] ");
    } else {
        SetPromptMark("");
    }
    for (std::size_t i = 0; i < above.size() && i + 1 < prompt_row; ++i) {
        Console::GotoXY(1, prompt_row - 1 - static_cast<unsigned int>(i));
        ShowLine("%s", ESCPrint("%s", above[i].c_str()));
    }
    if (!above.empty()) Console::GotoXY(1, prompt_row);
}

}  // namespace

[[noreturn]] void usage(const char* program) {
    ShowUsage(program);
    std::exit(1);
}

void ShowUsage(const char* program) {
    if (program == nullptr) program = program_name;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    ShowLine(Usage1, program, program);
#pragma GCC diagnostic pop
    ShowLine("%s", UsageModels);
    ImprimirModelos("                   ");
    ShowLine("%s", UsageCommonOptions);
}

char* get_optarg() {
    char* argument = Getopt::optarg;
    if (argument == nullptr) return const_cast<char*>("");
    if (argument[0] == '$') {
        if (char* value = std::getenv(argument + 1)) return value;
    }
    return argument;
}

void KeepAlive(int byte, int handle) {
    // A printer that keeps sending them is never idle; during the model search ESC ends the
    // exchange, and the search ends once the library has returned.
    AbortExchangeOnEscape(handle);
    if (byte == 0x14) ShowKeepAliveMark("DC4 ");
    if (byte == 0x12) ShowKeepAliveMark("DC2 ");
}

Console::RetValues KeyHandler(Console::KeyClass key, std::string& /*line*/) {
    switch (key) {
        case Console::ENTER:
            return Console::Success;
        case Console::ESCAPE:
            return Console::Abort;
        case Console::PAGE_DOWN:
            if (NPages > Page && Page < 5) {
                ++Page;
                ShowMenu();
            }
            return Console::Unchanged;
        case Console::PAGE_UP:
            if (Page > 1) {
                --Page;
                ShowMenu();
            }
            return Console::Unchanged;
        default:
            return Console::Unchanged;
    }
}

void done() {
    if (CommHandler != -1) {
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
    if (NetClientMode) CloseConnection();
    if (trace_file != nullptr) {
        std::fclose(trace_file);
        trace_file = nullptr;
    }
}

void FISdebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(BufLog, sizeof BufLog, format, args);  // cut at 999 characters
    va_end(args);
    if (LogFileEnabled) {
        if (trace_file == nullptr) OpenTraceFile();
        const std::tm local = LocalNow();
        std::fprintf(trace_file, "%02d%02d%02d-%02d%02d%02d: %s\n", local.tm_mday, local.tm_mon + 1,
                     local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec, BufLog);
        std::fflush(trace_file);
    }
    if (Verbose) ShowLine("%s\n\r", BufLog);
}

void DispatchMenuKey(const std::string& line) {
    const std::string key = line.substr(0, kMenuKeyLength);
    bool matched = true;
    if (key == "#") {
        ClearScreen();
        PrintCommandSet(Version);
    } else if (key == "$") {
        ClearScreen();
        SendLastCommand();
    } else if (key == "R") {
        ClearScreen();
        ShowLine("Programación de Secuencia\n");
        ProgramSequence();
    } else if (key == "S") {
        ClearScreen();
        ShowLine("Reproducir Secuencia\n");
        PlaySequence();
    } else if (key == "T") {
        ShowLine("Enviar ACK al controlador\n");
        SendACK();
    } else if (key == "##" && EsImpresorArgentina(Version)) {
        ShowLine("\n\nDetalle de IVAs del último documento\n");
        PedirIvas();
    } else if (key == "##") {
        NoteForMenu("El detalle de IVAs (##) no está disponible para este modelo.");
    } else {
        matched = false;
    }
    if (!matched && key == "/" && ImpresorManejaCambioDeVelocidad(Version)) {
        ShowLine("Cambio de velocidad\n");
        ChangeBauds(Version);
        matched = true;
    } else if (!matched && key == "U" && ImpresorManejaStatprn(Version)) {
        ShowLine("Nuevo Protocolo\n");
        NewProtocol();
        matched = true;
    }
    if (matched) return;

    KeepAliveCounter = 0;
    COMMANDSET* set = GetCommandSet(Version);
    if (set == nullptr) return;
    if (key.empty()) return;
    for (COMMANDSET* entry = set; entry->Opcion != nullptr; ++entry) {
        if (key != entry->Opcion) continue;
        // The last command changes only once a new one is built whole (MakeCommand): "$"
        // after an abandoned or refused command repeats the one before.
        const unsigned char code = Intercept(Version, entry);
        if (code == 0) {
            WaitKey("Presione una tecla para continuar...\n");
            return;
        }
        const char* description = entry->Descripcion ? entry->Descripcion : "";
        CommandHeader(description, code);
        MakeCommand(code, entry->Form, entry->BufAux, const_cast<const char**>(entry->Respuestas),
                    description);
        return;
    }
    NoteForMenu("\"" + key + "\" no es un comando de este modelo (# lista sus comandos).");
}

int MainLoop() {
    ShowMenu();
    for (;;) {
        std::string line;
        if (!Console::ReadLine(line, MarkedPrompt("Comando : "), KeyHandler)) return 0;
        try {
            DispatchMenuKey(line);
        } catch (const ESCPressedException&) {
            // ESC inside a question: the action is abandoned, nothing more is sent.
        }
        ShowMenu();
    }
}

int TallytermMain(int argc, char** argv) {
    if (argc > 0 && argv[0] != nullptr) program_name = argv[0];
    SetSockMessageSet(kSockMessagesConsole);
    const StartOptions start = ScanOptions(argc, argv);
    if (UtilizarProtocoloEpson) SetModoEpson(1);
    if (!Console::InputIsTerminal()) {
        // Without a keyboard the menu would show and end at once, as if ESC had been pressed.
        std::fprintf(stderr,
                     "%s: la entrada estándar no es una terminal; la consola se usa desde un "
                     "teclado (no redirija su entrada)\n",
                     program_name);
        std::exit(1);
    }
    OpenConsoleFiles();

    Connect();
    CountSendsOn(CommHandler);

    SetKeepAliveHandler(KeepAlive);
    SetIdleHandler(AbortExchangeOnEscape);
    InstallEndSignals();
    std::atexit(done);

    DiscoveringModel = 1;
    Programming = 0;
    Playing = 0;
    if (start.model_given) {
        BaudRate = 9600;
        Version = GetVersionCF(Modelo);
        if (Version < 0) {
            ShowLine("Modelo \"%s\" NO reconocido\n", Modelo);
            std::exit(1);
        }
        if (ImpresorManejaStatprn(Version)) NewProtocol();
    } else {
        Version = CheckController();
        if (Version < 0) std::exit(1);
    }
    DiscoveringModel = 0;

    if (start.baud_given && SerialMode && start.baud != BaudRate) {
        // Said before the change, and again above the menu's prompt.
        const std::string change = "-b cambia solo la velocidad del puerto local (" +
                                   std::to_string(BaudRate) + " -> " + std::to_string(start.baud) +
                                   " baudios):";
        const std::string printer =
            "el impresor ya debe estar a " + std::to_string(start.baud) + " baudios.";
        ShowLine("%s\n%s\n", change.c_str(), printer.c_str());
        NoteForMenu(change);
        NoteForMenu(printer);
    }
    if (start.baud_given && SetNewBaud(Version, start.baud, 0) < 0) {
        if (NetClientMode || NetworkMode) {
            // The speed of the serial line behind a converter or a print server is set there.
            ShowLine(
                "La velocidad (-b) solo se cambia en un puerto serie: en una conexión TCP "
                "la fija el conversor o el servidor.\n");
        }
        std::exit(1);
    }

    Playing = 0;
    NPages = GetNPages(Version);
    if (NPages == 0) {
        ShowLine("No hay menú para éste impresor\n");
        std::exit(1);
    }
    if (EsImpresorPanama(Version) || EsImpresorVenezuela(Version)) {
        UtilizarProtocoloEpson = 1;
        SetModoEpson(1);
    }
    GetCommandSet(Version);
    Page = 1;
    return MainLoop();
}
