// What the Windows window needs of the scan engine: the presenter's operations, and what the
// window itself asks (progress, the local address, custom list files, the auto refresh). The
// program runs it over TScanController (controller_engine_win32.h); window tests may run it
// over a stand-in.
#pragma once

#include <optional>
#include <string>

#include "scan_presenter.h"

namespace hsweep::win32 {

class TWindowEngine : public ui::TScanEngine {
  public:
    // 0..10000, the running phase's progress.
    virtual int Progress() const = 0;
    // Asks the system for this computer's address; remembers it for LocalAddress.
    virtual std::string DetectLocalAddress() = 0;
    virtual std::string LocalAddress() const = 0;
    virtual void ApplyAutoRefresh() = 0;
    // The entries read (LoadedListCount); EFileError when the file cannot be read.
    virtual int LoadCustomList(const std::string& path) = 0;
    virtual int LoadedListCount() const = 0;

    // The engine's hand-overs reach the window's thread as `message` posted to `window`; the
    // window then calls RunHandOvers, which answers how long until it must be called again
    // (milliseconds; nullopt: only on the next message).
    virtual void DeliverTo(void* window, unsigned message) = 0;
    virtual std::optional<int> RunHandOvers() = 0;
};

}  // namespace hsweep::win32
