#include "net/pool_work_win32.h"

#include <windows.h>

#include <memory>

namespace hsweep::net {
namespace {

void CALLBACK RunWork(PTP_CALLBACK_INSTANCE, void* context) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(context));
    // The pool's thread must not end on an exception: it would take the process with it.
    try {
        (*work)();
    } catch (...) {
    }
}

}  // namespace

bool RunOnSystemPool(std::function<void()> work) {
    auto held = std::make_unique<std::function<void()>>(std::move(work));
    if (!TrySubmitThreadpoolCallback(RunWork, held.get(), nullptr)) return false;
    held.release();  // the callback owns it now
    return true;
}

}  // namespace hsweep::net
