// TScanController drives a scan from Start to finish: it orders the range (or takes the custom
// list), starts the ping workers, chains the information and port phases, and finishes the scan
// (status, snapshot, hiding of dead hosts, the one repeat of the first scan). It owns the result
// list and its snapshot, lives on the controller thread (the thread that makes it) and talks to
// the window only through TScanView. Every public method is called on the controller thread,
// and whatever runs that thread drives Mailbox() (see controller_mailbox.h).
#pragma once

#include <memory>
#include <string>

#include "controller_mailbox.h"
#include "controller_timer.h"
#include "get_info_thread.h"
#include "host_list.h"
#include "net_probes.h"
#include "options_setting.h"
#include "scan_run.h"
#include "scan_tcp_port_thread.h"
#include "scan_view.h"
#include "thread_set.h"

namespace hsweep {

inline constexpr const char* kStartCaption = "Start Scanning";
inline constexpr const char* kStopCaption = "Stop Scanning";

// The one note of a sweep with ARP discovery about the addresses it could not ask.
std::string ArpNotAskedNote(uint64_t addresses);

class TScanController {
  public:
    // The view, settings and probes must outlive the controller.
    TScanController(TScanView& view, TOptionsSetting& settings, TNetProbes& probes);
    // Stops the scan and waits for its threads (at most about one time-out).
    ~TScanController();
    TScanController(const TScanController&) = delete;
    TScanController& operator=(const TScanController&) = delete;

    // The hand-over of the scan threads and the auto-refresh timer: the front end runs it.
    TControllerMailbox& Mailbox() { return mailbox_; }

    THostList& List() { return list_; }
    const THostList& Snapshot() const { return snapshot_; }

    void StartScan();
    void StopScan();
    void ToggleScan();
    void ApplyAutoRefresh();
    void AutoRefreshTick();
    void SetHideDeadHosts(bool on);
    std::string DetectLocalAddress();

    // Loads a custom list file: its rows replace the list and a scan of them starts. Returns
    // the entry count read (LoadedListCount); 0 loads nothing. EFileError when unreadable.
    int LoadCustomList(const std::string& path);

    // The progress of the running phase, 0..10000.
    int Progress() const;
    bool RunningShown() const { return runningShown_; }
    // No thread of any scan is still running.
    bool Idle() const { return threads_.Running() == 0; }
    const std::string& LocalAddress() const { return localAddress_; }
    int StartCount() const { return startCount_; }
    bool AutoRefreshActive() const { return autoRefresh_.IsActive(); }
    int AutoRefreshInterval() const { return autoRefresh_.Interval(); }
    int LoadedListCount() const { return loadedListCount_; }

  private:
    bool PrepareScan();
    void StartWorkers(uint64_t units);
    // The sweep's ARP discovery when the settings ask for it and the system allows it.
    std::shared_ptr<TArpProbe> OpenArp();
    void WorkerDone(const std::shared_ptr<TScanRun>& run);
    void StartInfoPhase();
    // Starts the thread of a phase; when the system refuses one, says so and finishes the scan.
    void StartPhaseThread(const char* what, std::function<void()> body);
    void InfoPhaseDone(const std::shared_ptr<TScanRun>& run, TInfoOutcome outcome);
    // The rows of a range go; the rows of a custom list stay, back to not alive, cells empty.
    void EmptyListOfStoppedScan(const TScanRun& run);
    void StartPortPhase();
    void PortPhaseDone(const std::shared_ptr<TScanRun>& run);
    void ScanFinished();
    void SetProgress(int position);
    void SetShowProgress(bool shown);
    void SetShowRunning(bool running);
    bool IsCurrent(const std::shared_ptr<TScanRun>& run) const { return run == run_ && !closing_; }

    TScanView& view_;
    TOptionsSetting& settings_;
    TNetProbes& probes_;
    THostList list_;
    THostList snapshot_;
    TControllerMailbox mailbox_;
    TThreadSet threads_{mailbox_};
    TControllerTimer autoRefresh_{mailbox_, [this] { AutoRefreshTick(); }};

    std::shared_ptr<TScanRun> run_ = std::make_shared<TScanRun>();
    int startCount_ = 0;
    bool restartPending_ = false;
    bool progressShown_ = false;
    bool runningShown_ = false;
    bool closing_ = false;
    int loadedListCount_ = 0;
    std::string localAddress_;
};

}  // namespace hsweep
