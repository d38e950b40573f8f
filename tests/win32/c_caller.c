/* A C caller of tallylink.dll as a point-of-sale program binds it: LoadLibrary, the entry points
 * by their decorated stdcall names through GetProcAddress, and the port table read directly.
 * It talks to the stand-in printer on TALLYSIM_NORMAL_PORT.
 *
 * Usage: c_caller [PATH-OF-tallylink.dll]. Exit status 0 when every check held. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "tallylink.h"

typedef int(__stdcall* OpenTcpFn)(const char*, int, long, int);
typedef int(__stdcall* HandleTextFn)(int, const char*);
typedef int(__stdcall* AnswerFn)(int, char*, unsigned int);
typedef int(__stdcall* StatusFn)(int, unsigned short*, unsigned short*);
typedef void(__stdcall* HandleFn)(int);
typedef int(__stdcall* VersionFn)(void);
typedef void(__stdcall* SetLogFn)(const char*);

/* The whole file, NUL-terminated, in a buffer of the caller's; 0 when it cannot be read. */
static int ReadWholeFile(const char* path, char* out, size_t size) {
    FILE* in = fopen(path, "rb");
    if (in == NULL) return 0;
    size_t n = fread(out, 1, size - 1, in);
    out[n] = '\0';
    fclose(in);
    return 1;
}

static int passed, failed;

static void Check(int ok, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED: %s\n", what);
    }
}

/* Every entry point and extension, as a caller binds them. */
static const char* const kEntryPoints[] = {"OpenComFiscal@8",
                                           "OpenTcpFiscal@16",
                                           "ReOpenComFiscal@4",
                                           "CloseComFiscal@4",
                                           "MandaPaqueteFiscal@8",
                                           "UltimaRespuesta@12",
                                           "UltimoStatus@12",
                                           "ObtenerNumeroDePaquetes@16",
                                           "InitFiscal@4",
                                           "SearchPrn@4",
                                           "CambiarVelocidad@8",
                                           "EnviarByte@8",
                                           "Abort@4",
                                           "BusyWaitingMode@4",
                                           "SetKeepAliveHandler@4",
                                           "SetKeepAliveHandlerStdCall@4",
                                           "SetCommandRetries@4",
                                           "ProtocolMode@4",
                                           "SetModoEpson@4",
                                           "SetFileLog@4",
                                           "VersionDLLFiscal@0",
                                           "SetComDevice@8",
                                           "SetIdleHandler@4"};

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "tallylink.dll";
    const char* port_text = getenv("TALLYSIM_NORMAL_PORT");
    HMODULE dll = LoadLibraryA(path);
    if (dll == NULL) {
        printf("c_caller: cannot load %s (error %lu)\n", path, GetLastError());
        return 1;
    }
    for (size_t i = 0; i < sizeof kEntryPoints / sizeof kEntryPoints[0]; ++i)
        Check(GetProcAddress(dll, kEntryPoints[i]) != NULL, kEntryPoints[i]);
    Check(GetProcAddress(dll, "OpenTcpFiscal") == NULL, "no undecorated entry point");

    OpenTcpFn open_tcp = (OpenTcpFn)GetProcAddress(dll, "OpenTcpFiscal@16");
    HandleTextFn send = (HandleTextFn)GetProcAddress(dll, "MandaPaqueteFiscal@8");
    AnswerFn answer = (AnswerFn)GetProcAddress(dll, "UltimaRespuesta@12");
    StatusFn status = (StatusFn)GetProcAddress(dll, "UltimoStatus@12");
    HandleFn close = (HandleFn)GetProcAddress(dll, "CloseComFiscal@4");
    VersionFn version = (VersionFn)GetProcAddress(dll, "VersionDLLFiscal@0");
    SetLogFn set_log = (SetLogFn)GetProcAddress(dll, "SetFileLog@4");
    Puerto* puertos = (Puerto*)GetProcAddress(dll, "Puertos");
    int* new_protocol = (int*)GetProcAddress(dll, "New_Protocol");
    int* busy_waiting = (int*)GetProcAddress(dll, "BusyWaitingIsOn");
    if (!open_tcp || !send || !answer || !status || !close || !version || !set_log || !puertos ||
        !new_protocol || !busy_waiting) {
        printf("c_caller: the DLL lacks entry points or data\n");
        return 1;
    }
    Check(version() == 314, "VersionDLLFiscal@0 gives 314");
    if (port_text == NULL) {
        printf("c_caller: no TALLYSIM_NORMAL_PORT (run under with-sims)\n");
        return 1;
    }

    char log_path[MAX_PATH + 32];
    GetTempPathA(MAX_PATH, log_path);
    strcat(log_path, "tallylink-c-caller.log");
    DeleteFileA(log_path);
    set_log(log_path);
    int h = open_tcp("127.0.0.1", atoi(port_text), 3000, 0);
    Check(h >= 0, "OpenTcpFiscal@16 opens a link");
    if (h >= 0) {
        Check(puertos[h].InUse == 1 && puertos[h].IsTcp == 1, "the record is a TCP link");
        Check(puertos[h].PacketNumber == 0x20, "PacketNumber is 20h after the open");
        Check(*busy_waiting == 1, "the open turned busy waiting on");
        Check(send(h, "*") == 0, "MandaPaqueteFiscal@8 gives 0");
        Check(puertos[h].PacketNumber == 0x22, "PacketNumber is 22h after one command");
        Check(memcmp(puertos[h].Packet,
                     "\x02\x22*\x03"
                     "0051",
                     9) == 0,
              "Packet holds the framed command");
        unsigned short fiscal = 0, printer = 0;
        Check(status(h, &fiscal, &printer) == 0 && printer == 0x0080 && fiscal == 0x0600,
              "UltimoStatus@12 gives 0080h and 0600h");
        char text[16];
        Check(answer(h, text, sizeof text) == 0 && strncmp(text,
                                                           "0080\x1c"
                                                           "0600",
                                                           9) == 0,
              "UltimaRespuesta@12 gives the answer text");
        /* The exported settings are plain data: the new protocol set directly takes effect. */
        *new_protocol = 1;
        Check(send(h, "*") == 0, "an exchange under the new protocol gives 0");
        Check(puertos[h].PacketNumber == 0x24 && puertos[h].Packet[2] == 0x1b,
              "the packet carries ESC and number 24h");
        *new_protocol = 0;
        close(h);
        Check(puertos[h].InUse == 0, "CloseComFiscal@4 frees the record");
    }
    /* A link left open is closed when the library is unloaded. */
    int left_open = open_tcp("127.0.0.1", atoi(port_text), 3000, 0);
    Check(left_open >= 0, "a second link opens");
    FreeLibrary(dll);

    static char log[65536];
    Check(ReadWholeFile(log_path, log, sizeof log), "the log was written");
    const char* cleanup = strstr(log, ": Llamo a CleanUp\n");
    Check(cleanup != NULL, "the unload calls CleanUp");
    Check(cleanup != NULL && strstr(cleanup, "CloseComFiscal: Cierro Handler") != NULL,
          "CleanUp closes the link left open");
    Check(cleanup != NULL &&
              strstr(cleanup, "Process Detach: Tallylink DLL 32 bits Versi\xa2n 314") != NULL,
          "process detach banner after CleanUp");
    DeleteFileA(log_path);
    printf("c_caller: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
