// DllMain: the banner lines of the log for every load, unload and thread notification, and
// the closing of the process's links when the library is unloaded.
//
// The loader lock is held here, so nothing in this file loads a library, starts or waits for a
// thread; the log takes only its own lock. When the whole process ends (reserved is not null)
// the other threads are already gone, possibly in the middle of an open or close that holds
// the port table's lock, and the system closes every handle anyway: links are closed only
// when the library is unloaded from a running process.
#include <windows.h>

#include "link_internal.h"
#include "port_table.h"

namespace {

const char* NotificationName(DWORD reason) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return "Process Attach";
        case DLL_PROCESS_DETACH:
            return "Process Detach";
        case DLL_THREAD_ATTACH:
            return "Thread Attach";
        case DLL_THREAD_DETACH:
            return "Thread Detach";
        default:
            return "";
    }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH) {
        FISdebug("Llamo a CleanUp");
        if (reserved == nullptr) CleanUp();
    }
    FISdebug("----------------------------------------------");
    FISdebug("%s: Tallylink DLL 32 bits Versión %d", NotificationName(reason), TALLY_VERSION);
    FISdebug("----------------------------------------------");
    return TRUE;
}
