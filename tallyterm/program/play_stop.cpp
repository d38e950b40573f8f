// The record of why and where a playback stopped, kept so that the end message can say it
// instead of reporting the sequence as done.
#include "play.h"

namespace {

PlaybackStop stop;
std::vector<RefusedCommand> refused;
std::string playing_file;
unsigned long playing_line = 0;

}  // namespace

const PlaybackStop& StopOfPlayback() {
    return stop;
}

void ClearStopOfPlayback() {
    stop = PlaybackStop{};
    refused.clear();
    playing_file.clear();
    playing_line = 0;
}

const std::vector<RefusedCommand>& RefusedCommands() {
    return refused;
}

void NotePlayingPlace(const std::string& file, unsigned long line) {
    playing_file = file;
    playing_line = line;
}

void NoteRefusedCommand(const std::string& command, const std::vector<std::string>& errors) {
    std::string joined;
    for (const std::string& error : errors) joined += (joined.empty() ? "" : "; ") + error;
    refused.push_back(RefusedCommand{playing_file, playing_line, command, joined});
}

void NoteStopReason(const std::string& reason) {
    if (stop.reason.empty()) stop.reason = reason;
}

void NoteStopPlace(const std::string& file, unsigned long line) {
    if (stop.file.empty()) {
        stop.file = file;
        stop.line = line;
    }
}
