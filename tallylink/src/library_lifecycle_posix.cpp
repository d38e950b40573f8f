// Banner lines when the library is loaded into and unloaded from a process, and the closing of
// the process's links at unload. Shared objects get no per-thread notifications here, so only
// the process ones are logged.
#include "link_internal.h"
#include "port_table.h"

namespace {

void Banner(const char* notification) {
    FISdebug("----------------------------------------------");
    FISdebug("%s: Tallylink DLL 32 bits Versión %d", notification, TALLY_VERSION);
    FISdebug("----------------------------------------------");
}

__attribute__((constructor)) void OnLibraryLoad() {
    Banner("Process Attach");
}

__attribute__((destructor)) void OnLibraryUnload() {
    FISdebug("Llamo a CleanUp");
    CleanUp();
    Banner("Process Detach");
}

}  // namespace
