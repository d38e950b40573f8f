// How interrupt, termination and abort signals end the console.
#ifndef TALLYTERM_END_SIGNALS_H
#define TALLYTERM_END_SIGNALS_H

// Makes interrupt, termination and abort signals end the program with the signal's number as
// its exit status. The terminal is put back by the console layer before the end.
void InstallEndSignals();

#endif
