// tallyterm: the technician's console for one fiscal printer.
#include "tallyterm.h"

int main(int argc, char** argv) {
    return TallytermMain(argc, argv);
}
