#include "net/detached_work_win32.h"

#include <windows.h>
// After windows.h, which it needs.
#include <process.h>

#include <memory>

namespace hsweep::net {
namespace {

unsigned __stdcall RunWork(void* context) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(context));
    // An exception must not leave the thread: it would take the process with it.
    try {
        (*work)();
    } catch (...) {
    }
    return 0;
}

}  // namespace

bool RunDetached(std::function<void()> work) {
    auto held = std::make_unique<std::function<void()>>(std::move(work));
    const uintptr_t thread = _beginthreadex(nullptr, 0, RunWork, held.get(), 0, nullptr);
    if (thread == 0) return false;
    held.release();  // the thread owns it now
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

}  // namespace hsweep::net
