#include "scan_controller.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "custom_list_file.h"
#include "ip_helpers.h"
#include "local_subnet.h"
#include "port_list.h"
#include "scan_limits.h"
#include "scan_ping.h"

namespace hsweep {

std::string ArpNotAskedNote(uint64_t addresses) {
    return addresses == 1 ? "1 address is not on a directly connected subnet: it was pinged only"
                          : std::to_string(addresses) +
                                " addresses are not on a directly connected subnet: they were "
                                "pinged only";
}

TScanController::TScanController(TScanView& view, TOptionsSetting& settings, TNetProbes& probes)
    : view_(view), settings_(settings), probes_(probes) {}

TScanController::~TScanController() {
    closing_ = true;
    run_->Stop();
    threads_.WaitAll();
}

int TScanController::Progress() const {
    return run_->Progress;
}

void TScanController::SetProgress(int position) {
    run_->Progress = position;
    view_.SetProgress(position);
}

void TScanController::SetShowProgress(bool shown) {
    progressShown_ = shown;
    view_.ShowProgress(shown);
}

void TScanController::SetShowRunning(bool running) {
    runningShown_ = running;
    view_.ShowRunning(running);
}

void TScanController::StartScan() {
    // Threads of an earlier scan still winding down keep their own, stopped, run state.
    run_->Stop();
    run_ = std::make_shared<TScanRun>();
    try {
        run_->StopWakeup = std::make_unique<TWakeup>();
    } catch (const std::system_error&) {
        // The scan runs all the same; a stop just waits for the replies' time-out.
    }
    startCount_ = startCount_ == 0 ? 1 : 2;
    SetShowRunning(true);
    localAddress_ = DetectLocalAddress();
    PrepareScan();
}

bool TScanController::PrepareScan() {
    const bool custom = view_.IsCustomList();
    const TRangeTexts range = view_.ReadRange();
    auto& run = *run_;
    std::string rangeError;
    try {
        const bool ordered = IPSortKey(range.Start) < IPSortKey(range.End);
        run.RangeFirst = IPStrToNum(ordered ? range.Start : range.End);
        run.RangeLast = IPStrToNum(ordered ? range.End : range.Start);
    } catch (const EConvertError& error) {
        rangeError = error.what();
    }
    if (!custom && rangeError.empty()) {
        // Refused before anything changes: the last results stay, and the window is idle.
        const std::string problem = ScanSizeProblem(
            uint64_t{run.RangeLast} - run.RangeFirst + 1,
            "the range " + NumToIPStr(run.RangeFirst) + " - " + NumToIPStr(run.RangeLast));
        if (!problem.empty()) {
            SetShowRunning(false);
            view_.SetStartMenuItem(kStartCaption, 5);
            view_.ShowError(problem);
            return false;
        }
    }

    if (custom) {
        list_.ResetRows();
    } else {
        list_.Clear();
    }
    list_.ResetSortState();
    if (!rangeError.empty()) {
        view_.ShowError(rangeError);
        return false;
    }
    run.CustomList = custom;
    run.ShowDeadRows = settings_.ShowDeadRows;
    run.IPTimeout = std::max(settings_.IPTimeout, 0);
    run.ListEpoch = list_.NewEpoch();
    run.Scanning = true;

    const uint64_t units = custom ? list_.Count() : uint64_t{run.RangeLast} - run.RangeFirst + 1;
    if (!custom && run.ShowDeadRows) list_.Reserve(units);
    StartWorkers(units);
    return true;
}

void TScanController::StartWorkers(uint64_t units) {
    // Workers beyond the number of addresses would end at once; none is made for them.
    const uint64_t wanted = std::max<uint64_t>(
        1, std::min<uint64_t>(units, static_cast<uint64_t>(std::max(settings_.ScanThread, 1))));
    const std::shared_ptr<TScanRun> run = run_;
    // One echo facility (one socket, one reader of its replies) serves every worker.
    std::string error;
    const std::shared_ptr<TEchoProbe> echo = probes_.OpenEcho(&error);
    if (!echo) {
        view_.ShowError(error.empty() ? "Cannot open an ICMP echo socket" : error);
        return;
    }
    if (run->StopWakeup) echo->WakeOn(*run->StopWakeup);
    const std::shared_ptr<TArpProbe> arp = OpenArp();
    for (uint64_t i = 0; i < wanted; ++i) {
        auto worker = std::make_shared<Tmy_scan_ping>(run, echo, arp, list_, probes_);
        try {
            threads_.Start([this, run, worker] {
                worker->Execute();
                mailbox_.Call([this, run] { WorkerDone(run); });
            });
        } catch (const std::system_error& error) {
            view_.ShowError(std::string("Cannot start a ping worker: ") + error.what());
            return;
        }
        ++run->ActiveWorkers;
    }
    view_.SetStatus("Scanning IP Address...");
    SetShowProgress(true);
    // The run's count started at 0 before the workers did; resetting it now would lose the
    // steps of addresses they have claimed already.
    view_.SetProgress(0);
}

std::shared_ptr<TArpProbe> TScanController::OpenArp() {
    if (!settings_.ArpDiscovery) return nullptr;
    std::string error;
    std::shared_ptr<TArpProbe> arp = probes_.OpenArp(&error);
    if (!arp) {
        // Without ARP the sweep still finds every host that answers ping.
        view_.ShowWarning(error);
        return nullptr;
    }
    if (run_->StopWakeup) arp->WakeOn(*run_->StopWakeup);
    return arp;
}

void TScanController::WorkerDone(const std::shared_ptr<TScanRun>& run) {
    if (--run->ActiveWorkers > 0 || !IsCurrent(run)) return;
    if (const uint64_t notAsked = run->NotAskedByArp; notAsked > 0) {
        view_.ShowNote(ArpNotAskedNote(notAsked));
    }
    SetProgress(kProgressMax);
    if (list_.Count() == 0 || !progressShown_) {
        ScanFinished();
        return;
    }
    list_.SortByAddress();
    if (!settings_.OnlyScanIP) {
        StartInfoPhase();
    } else if (settings_.ScanPort) {
        StartPortPhase();
    } else {
        ScanFinished();
    }
}

void TScanController::StartInfoPhase() {
    view_.SetStatus("Scanning IP Information...");
    SetProgress(0);
    run_->InfoStop = false;
    const std::shared_ptr<TScanRun> run = run_;
    auto thread = std::make_shared<TGetInfoThread>(
        run, startCount_, std::max(settings_.IPTimeout, 0), settings_.InfoWorkers, list_, probes_,
        mailbox_, [this, run](TInfoOutcome outcome) { InfoPhaseDone(run, outcome); });
    StartPhaseThread("information thread", [thread] { thread->Execute(); });
}

void TScanController::StartPhaseThread(const char* what, std::function<void()> body) {
    try {
        threads_.Start(std::move(body));
    } catch (const std::system_error& error) {
        view_.ShowError(std::string("Cannot start the ") + what + ": " + error.what());
        ScanFinished();
    }
}

void TScanController::InfoPhaseDone(const std::shared_ptr<TScanRun>& run, TInfoOutcome outcome) {
    if (!IsCurrent(run)) return;
    if (outcome == TInfoOutcome::Repeat) {
        // A custom list is the user's own: its addresses are kept and swept again.
        EmptyListOfStoppedScan(*run);
        restartPending_ = true;
        ScanFinished();
        return;
    }
    if (outcome == TInfoOutcome::Stopped || run->InfoStop) {
        ScanFinished();
        EmptyListOfStoppedScan(*run);
        return;
    }
    list_.FillEmptyInfoCells();
    if (settings_.ScanPort) {
        StartPortPhase();
    } else {
        ScanFinished();
    }
}

void TScanController::EmptyListOfStoppedScan(const TScanRun& run) {
    if (run.CustomList) {
        list_.ResetRows();
    } else {
        list_.Clear();
    }
}

void TScanController::StartPortPhase() {
    // A list that "options.ini" holds may be longer than the options dialog allows.
    if (const std::string problem = PortListProblem(settings_.PortList); !problem.empty()) {
        view_.ShowError(problem);
        ScanFinished();
        return;
    }
    view_.SetStatus("Scanning IP Port...");
    SetProgress(0);
    const std::shared_ptr<TScanRun> run = run_;
    auto thread =
        std::make_shared<TScanTcpPortThread>(run, settings_.PortList, settings_.PortTimeout,
                                             settings_.PortWorkers, list_, probes_, mailbox_);
    thread->OnProbe = [this, run](const TScanStatus& status) {
        // The colon is U+FF1A FULLWIDTH COLON, as the window has always shown it.
        if (IsCurrent(run)) view_.SetStatus("Scanning " + status.IP + " Port：" + status.Port);
    };
    thread->OnOpen = [this, run](const TScanStatus& status) {
        if (IsCurrent(run)) list_.AppendPort(status.IP, status.Port);
    };
    thread->OnDone = [this, run] { PortPhaseDone(run); };
    run->PortStop = false;
    StartPhaseThread("port thread", [thread] { thread->Execute(); });
}

void TScanController::PortPhaseDone(const std::shared_ptr<TScanRun>& run) {
    if (!IsCurrent(run)) return;
    ScanFinished();
    view_.RestoreWindow();
}

void TScanController::ScanFinished() {
    if (closing_) return;
    view_.SetStatus("Scan Finish!");
    SetProgress(0);
    SetShowProgress(false);
    SetShowRunning(false);
    view_.SetStartMenuItem(kStartCaption, 5);
    snapshot_.CopyFrom(list_);
    // A custom list is the user's input: a view that hides its dead entries keeps them all.
    const bool viewHides = run_->CustomList && view_.HidesDeadRowsOfLists();
    if (settings_.HideDeadHost && !run_->InfoStop && !viewHides) list_.RemoveDeadRows();
    if (restartPending_) {
        restartPending_ = false;
        StartScan();
        return;
    }
    view_.ScanEnded();
}

void TScanController::StopScan() {
    SetShowRunning(false);
    run_->Stop();
    ScanFinished();
}

void TScanController::ToggleScan() {
    if (!runningShown_) {
        view_.SetStartMenuItem(kStopCaption, 7);
        StartScan();
    } else {
        view_.SetStartMenuItem(kStartCaption, 5);
        StopScan();
    }
}

void TScanController::ApplyAutoRefresh() {
    const int64_t minutes = std::max(settings_.AutoTime, 0);
    const int interval = static_cast<int>(std::min<int64_t>(minutes * 60000, INT_MAX));
    const bool enabled = settings_.AutoRefresh;
    if (interval == autoRefresh_.Interval() && enabled == autoRefresh_.IsActive()) return;
    autoRefresh_.SetInterval(interval);
    if (enabled) {
        autoRefresh_.Start();
    } else {
        autoRefresh_.Stop();
    }
}

void TScanController::AutoRefreshTick() {
    if (!runningShown_) StartScan();
}

void TScanController::SetHideDeadHosts(bool on) {
    settings_.HideDeadHost = on;
    view_.ShowHideDeadHosts(on);
    // During a scan the list holds that scan's rows, still filling in: the setting applies
    // when it finishes. Hiding now would drop rows awaiting their answer, and the snapshot
    // would bring back the previous scan's rows for this one's phases to write into.
    if (runningShown_ || (view_.IsCustomList() && view_.HidesDeadRowsOfLists())) return;
    if (on) {
        list_.RemoveDeadRows();
    } else {
        list_.CopyFrom(snapshot_);
    }
}

std::string TScanController::DetectLocalAddress() {
    return PickLocalAddress(probes_.LocalAddresses(), view_.ReadRange().Start);
}

int TScanController::LoadCustomList(const std::string& path) {
    const auto addresses = hsweep::LoadCustomList(path);
    loadedListCount_ = addresses ? static_cast<int>(addresses->size()) : 0;
    if (!addresses) return 0;
    // The running scan's threads are stopped by StartScan before the new rows are swept.
    run_->Stop();
    list_.Clear();
    view_.SetCustomList(true);
    list_.ReplaceWithTexts(*addresses);
    StartScan();
    return loadedListCount_;
}

}  // namespace hsweep
