// Recording of command sequences: while a recording is open the sender writes each command
// built from the menus into the file instead of sending it (see play.h for the file's format).
#ifndef TALLYTERM_SEQUENCE_RECORDING_H
#define TALLYTERM_SEQUENCE_RECORDING_H

#include <string>

constexpr int SEQUENCE_LINE_SIZE = 512;  // a line holds at most 511 characters

// Asks for a file name and records the commands built from the menus into it until the
// operator ends the recording.
void ProgramSequence();

// Ends the recording (the file keeps what was recorded) and clears Programming.
void EndRecording();

// The name of the file being recorded while Programming is set.
const std::string& RecordingFileName();

// Writes one command and a line end to the sequence being recorded. The sender calls it
// instead of sending while Programming is set.
void AddSequenceLine(const char* s);

#endif
