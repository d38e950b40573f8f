// Tries the console layer by hand, and gives the end-to-end tests a program to drive.
//
// It clears the screen, asks two questions through Ask, then asks for file names through
// ReadLine with the history and completion handler until an empty line is accepted. Every
// answer is shown with its code page 850 bytes in hexadecimal.
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/history.h"
#include "utils.h"

namespace {

const char kUsage[] =
    "Uso: console-demo [--list] [--history ARCHIVO]\n"
    "  --list               TAB lista las coincidencias en lugar de recorrerlas\n"
    "  --history ARCHIVO    guarda las líneas aceptadas en ARCHIVO\n"
    "Códigos de salida: 0 terminado, 1 cancelado con ESC, 2 uso incorrecto.\n";

std::string Hex(const std::string& bytes) {
    std::string out;
    char digits[4];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        if (!out.empty()) out += ' ';
        out += digits;
    }
    return out;
}

void ShowAnswer(const char* label, const std::string& answer) {
    ShowLine("%s: [%s] (%u) %s\n", label, answer.c_str(), static_cast<unsigned>(answer.size()),
             Hex(answer).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Console::History::Parameters parameters;
    parameters.PrintPartialMatches = false;
    parameters.AddSeparatorAfterMatch = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--list") == 0) {
            parameters.PrintPartialMatches = true;
        } else if (std::strcmp(argv[i], "--history") == 0 && i + 1 < argc) {
            parameters.SaveHistoryOnFile = true;
            parameters.HistoryFilename = argv[++i];
        } else {
            std::fprintf(stderr, "console-demo: opción desconocida: %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    Console::History::SetParameters(parameters);

    ClearScreen();
    ShowLine("Consola de prueba\n");
    try {
        int length = 0;
        ShowAnswer("Nombre", Ask("Nombre: ", &length, 0));
        ShowAnswer("Ciudad", Ask("Ciudad: ", &length, 1));
    } catch (const ESCPressedException&) {
        ShowLine("Cancelado\n");
        return 1;
    }
    for (;;) {
        std::string file;
        if (!Console::ReadLine(file, "Archivo: ", Console::History::KeyHandler)) {
            ShowLine("Cancelado\n");
            return 1;
        }
        if (file.empty()) break;
        ShowAnswer("Archivo", file);
    }
    ShowLine("Fin\n");
    return 0;
}
