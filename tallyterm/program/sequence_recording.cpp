#include "sequence_recording.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/file_system.h"
#include "state.h"
#include "utils.h"

namespace {

const char* const kPressKey = "Presione una tecla para continuar...\n";

// The sequence being recorded, and its name, while Programming is set.
std::FILE* fh = nullptr;
std::string recording_name;

bool Exists(const char* name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

}  // namespace

void EndRecording() {
    if (fh) std::fclose(fh);
    fh = nullptr;
    Programming = 0;
}

void ProgramSequence() {
    int length = 0;
    const std::string name = Ask("Nombre del archivo a grabar : ", &length, 1);
    if (Exists(name.c_str())) {
        ShowLine("El Archivo %s ya existe, desea sobre-escribirlo ? (s/n) ", name.c_str());
        const int key = Getch();
        if (key != 's' && key != 'S') return;
        if (!FileSystem::isdir(name.c_str())) std::remove(name.c_str());
    }
    ClearScreen();
    EndRecording();  // a recording still open keeps what it has
    fh = std::fopen(name.c_str(), "w");
    if (fh == nullptr) {
        ShowLine("No se puede Abrir el Archivo \"%s\"\n", name.c_str());
        WaitKey(kPressKey);
        return;
    }
    Programming = 1;
    recording_name = name;
}

const std::string& RecordingFileName() {
    return recording_name;
}

void AddSequenceLine(const char* s) {
    if (fh == nullptr || s == nullptr) return;
    const std::size_t length = std::strlen(s);
    if (length >= SEQUENCE_LINE_SIZE) {
        // Playback reads lines of at most 511 characters.
        ShowLine("El comando tiene más de %d caracteres: no se graba en la secuencia\n",
                 SEQUENCE_LINE_SIZE - 1);
        return;
    }
    for (std::size_t i = 0; i < length; ++i) std::fputc(s[i], fh);
    std::fputc('\n', fh);
    std::fflush(fh);  // what was recorded survives an abrupt end of the program
}
