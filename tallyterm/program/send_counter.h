// How many times the link wrote the packet of the command that is running: after a printer
// that never answered, the operator is told how often the console tried.
#ifndef TALLYTERM_SEND_COUNTER_H
#define TALLYTERM_SEND_COUNTER_H

// Counts, from now on, every packet written on link `handle` (resends included). Call it
// once the link is open; it may be called again for the same or a new link.
void CountSendsOn(int handle);
// Starts a new count (before a command).
void ResetSendCount();
// Packets written since the last reset.
int SendCount();

#endif
