// The window's engine over the real scan controller: the controller's hand-overs (its
// mailbox) reach the window's thread as a posted message. A watcher thread waits on the
// mailbox's wake-up, posts the message once, and waits until the window has run the mailbox
// before it watches again, so a busy sweep costs one message per batch.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "net_probes.h"
#include "options_setting.h"
#include "scan_controller.h"
#include "window_engine.h"

namespace hsweep::win32 {

class TControllerEngine : public TWindowEngine {
  public:
    // view, settings and probes must outlive the engine.
    TControllerEngine(TScanView& view, TOptionsSetting& settings, TNetProbes& probes);
    ~TControllerEngine() override;

    TScanController& Controller() { return controller_; }

    void StartScan() override { controller_.StartScan(); }
    void StopScan() override { controller_.StopScan(); }
    void SetHideDeadHosts(bool on) override { controller_.SetHideDeadHosts(on); }
    THostList& List() override { return controller_.List(); }
    int Progress() const override { return controller_.Progress(); }
    std::string DetectLocalAddress() override { return controller_.DetectLocalAddress(); }
    std::string LocalAddress() const override { return controller_.LocalAddress(); }
    void ApplyAutoRefresh() override { controller_.ApplyAutoRefresh(); }
    int LoadCustomList(const std::string& path) override {
        return controller_.LoadCustomList(path);
    }
    int LoadedListCount() const override { return controller_.LoadedListCount(); }
    void DeliverTo(void* window, unsigned message) override;
    std::optional<int> RunHandOvers() override;

  private:
    void Watch();
    void StopWatching();

    TScanController controller_;
    std::mutex mutex_;
    std::condition_variable ran_;
    bool posted_ = false;
    bool stopping_ = false;
    void* window_ = nullptr;
    unsigned message_ = 0;
    std::thread watcher_;
};

}  // namespace hsweep::win32
