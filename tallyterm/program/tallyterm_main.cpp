// tallyterm: the technician's console for one fiscal printer.
#include "console_hold.h"
#include "tallyterm.h"

int main(int argc, char** argv) {
    // Started by a double click, the console keeps its usage text or error until a key.
    tally::HoldOwnConsoleAtExit();
    return TallytermMain(argc, argv);
}
