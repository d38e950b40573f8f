#include "play.h"

// Recording and playback arrive with the sequence module; until then both keys only show
// their header (drawn by the main loop) and return to the menu.
void ProgramSequence() {}

void PlaySequence() {}

void AddSequenceLine(const char*) {}
