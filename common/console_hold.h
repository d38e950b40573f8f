// A console program started by a double click gets a console window of its own, which closes
// the moment the program ends: its usage text or its error would vanish unread. Such a program
// asks for a key before it ends. A program started from a command prompt shares that prompt's
// console and ends at once, as usual.
#ifndef TALLY_COMMON_CONSOLE_HOLD_H
#define TALLY_COMMON_CONSOLE_HOLD_H

namespace tally {

// Called first thing in main: when the program is alone in its console (no shell started it)
// and its input is that console, the end of the program waits for a key after the line
// kConsoleHoldPrompt. Launchers that start programs from a Unix terminal (scripts/wine-run)
// set TALLY_CONSOLE_NO_HOLD to a non-empty value, since their console is never a double click's.
// Nothing happens where programs always run from a terminal.
void HoldOwnConsoleAtExit();

inline constexpr const char kConsoleHoldPrompt[] = "Presione una tecla para cerrar esta ventana...";

}  // namespace tally

#endif
