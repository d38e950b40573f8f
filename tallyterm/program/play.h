// Recording and playback of command sequences. The main loop calls ProgramSequence for its
// "R" key and PlaySequence for "S", after clearing the screen and showing their header, inside
// its handler of ESCPressedException: ESC at any of their questions returns to the menu.
#ifndef TALLYTERM_PLAY_H
#define TALLYTERM_PLAY_H

// Asks for a file name and records the commands built from the menus into it until the
// operator ends the recording.
void ProgramSequence();

// Asks for a file name and plays the sequence file back.
void PlaySequence();

// Writes one command and a line end to the sequence being recorded. The sender calls it
// instead of sending while Programming is set.
void AddSequenceLine(const char* s);

#endif
