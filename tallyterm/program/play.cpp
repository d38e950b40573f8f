// The operator's side of sequences: recording into a file, and the playback dialog with its
// file-name prompt and repetitions.
#include "play.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "console/console.h"
#include "console/file_system.h"
#include "console/history.h"
#include "sequence_recording.h"
#include "state.h"
#include "utils.h"

namespace {

const char* const kPressKey = "Presione una tecla para continuar...\n";

bool Exists(const char* name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

// Playing is set for the length of a playback, whatever ends it.
struct PlayingScope {
    PlayingScope() { Playing = 1; }
    ~PlayingScope() { Playing = 0; }
};

void ShowTips() {
    ShowLine("\nTIPS:\n\n");
    ShowLine("1. TAB autocompleta archivos o carpetas tipeando sus primeros caracteres.\n");
    ShowLine("2. Se puede entrar en las carpetas tipeando '\\' o '/' y luego TAB para navegar.\n");
    ShowLine("3. Las flechas hacia arriba o abajo recuperan comandos previamente ejecutados.\n\n");
}

// The file-name prompt: TAB completes a unique match at once and otherwise steps through the
// matches; Up and Down recall the names given before. False on ESC.
bool AskFileName(std::string& name) {
    Console::History::Parameters parameters;
    parameters.PrintPartialMatches = false;
    parameters.AddSeparatorAfterMatch = false;
    Console::History::SetParameters(parameters);
    if (!Console::ReadLine(name,
                           "Nombre del archivo a reproducir : ", Console::History::KeyHandler)) {
        return false;
    }
    if (name.size() > MAX_ANSWER) name.resize(MAX_ANSWER);
    return true;
}

// Empty: once. A negative entry becomes a very large count: playback then runs until ESC or
// a failure.
unsigned int AskRepetitions() {
    int length = 0;
    const char* answer = Ask(
        "\nIngrese Numero de repeticiones o presione <enter> \npara ejecutar 1 vez : ", &length, 0);
    if (length == 0) return 1;
    return static_cast<unsigned int>(std::atoi(answer));
}

// The commands the printer refused while the playback went on: how many, and where.
void ShowRefusedCommands() {
    const std::vector<RefusedCommand>& refused = RefusedCommands();
    if (refused.empty()) return;
    ShowLine("Comandos rechazados por el impresor: %zu\n", refused.size());
    for (const RefusedCommand& r : refused) {
        ShowLine("  %s, línea %lu: [%s] %s\n", r.file.c_str(), r.line, r.command.c_str(),
                 r.errors.c_str());
    }
}

// The end message: done, or stopped with where and why.
void ShowEndOfPlayback() {
    if (StopOfPlayback().reason.empty() && LoopMode) {
        NoteStopReason("..beginloop sin ..endloop: sus líneas no se enviaron");
    }
    const PlaybackStop& stop = StopOfPlayback();
    if (stop.reason.empty()) {
        ShowLine("\nSecuencia ejecutada.\n");
    } else if (stop.file.empty()) {
        ShowLine("\nSecuencia detenida: %s.\n", stop.reason.c_str());
    } else {
        ShowLine("\nSecuencia detenida en %s, línea %lu: %s.\n", stop.file.c_str(), stop.line,
                 stop.reason.c_str());
    }
    ShowRefusedCommands();
}

}  // namespace

void PlaySequence() {
    RecurseLevel = 1;
    if (Programming) {
        EndRecording();
        WaitKey("\nSecuencia programada. Presione una tecla para continuar...\n");
        return;
    }

    ShowTips();
    std::string name;
    if (!AskFileName(name)) return;
    if (!Exists(name.c_str()) || FileSystem::isdir(name.c_str())) {
        ShowLine("\n\nNo existe el archivo %s. Presione una tecla para continuar...\n",
                 name.c_str());
        Getch();
        return;
    }
    const unsigned int count = AskRepetitions();

    PlayingScope playing;
    InitPlaying();
    ClearStopOfPlayback();
    for (unsigned long long i = 1; i <= count; ++i) {
        // A file without commands never reaches the sender's own ESC check.
        if (ESCPressed()) {
            NoteStopReason("se presionó ESC");
            break;
        }
        if (count > 1) {
            ShowLine("--------------------------------------------------- \n");
            ShowLine("Reproducción de '%s' (%llu de %u)\n", name.c_str(), i, count);
            ShowLine("--------------------------------------------------- \n");
        }
        if (PlayLevel(name.c_str()) < 0) break;
    }
    ShowEndOfPlayback();
    WaitKey(kPressKey);
}
