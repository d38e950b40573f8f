// SetComDevice belongs to the serial transport; this weak stand-in keeps the library complete
// while a build carries no serial transport that defines it. A real definition wins.
#include "tallylink.h"

extern "C" __attribute__((weak)) int SetComDevice(int, const char*) {
    return -1;
}
