// The record of why and where a playback stopped, kept so that the end message can say it
// instead of reporting the sequence as done.
#include "play.h"

namespace {

PlaybackStop stop;

}  // namespace

const PlaybackStop& StopOfPlayback() {
    return stop;
}

void ClearStopOfPlayback() {
    stop = PlaybackStop{};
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
