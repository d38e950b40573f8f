#include "get_info_thread.h"

#include <algorithm>
#include <atomic>

#include "ip_helpers.h"
#include "run_together.h"

namespace hsweep {

std::string GetHostNameOf(TNetProbes& probes, const std::string& text, const TWakeup* stop) {
    const auto address = ParseDottedAddress(text);
    if (!address) return "N/A";
    const std::string name = probes.ReverseLookup(*address, stop);
    return name.empty() ? "N/A" : name;
}

std::string GetMACAddress(TNetProbes& probes, const std::string& text, int timeoutMs,
                          const TWakeup* stop) {
    const auto address = ParseDottedAddress(text);
    if (!address) return "N/A";
    return probes.MacAddress(*address, timeoutMs, stop);
}

TGetInfoThread::TGetInfoThread(std::shared_ptr<TScanRun> run, int startCount, int macTimeoutMs,
                               int workers, THostList& list, TNetProbes& probes,
                               TControllerMailbox& mailbox,
                               std::function<void(TInfoOutcome)> onFinished)
    : run_(std::move(run)),
      startCount_(startCount),
      macTimeoutMs_(macTimeoutMs),
      workers_(std::max(workers, 1)),
      list_(list),
      probes_(probes),
      mailbox_(mailbox),
      onFinished_(std::move(onFinished)) {}

void TGetInfoThread::Execute() {
    const TInfoOutcome outcome = Pass();
    mailbox_.Post([onFinished = onFinished_, outcome] { onFinished(outcome); });
}

TInfoOutcome TGetInfoThread::Pass() {
    if (run_->InfoStop) return TInfoOutcome::Stopped;
    const size_t alive = list_.CountAlive();
    if (alive > 10 && startCount_ == 1 && alive == list_.Count()) return TInfoOutcome::Repeat;
    const int step = static_cast<int>(kProgressMax / std::max<size_t>(alive, 1));
    std::atomic<size_t> next{0};
    std::atomic<bool> stopped{false};
    // Each looker claims the next row, as the one-at-a-time walk would take it; a row's cells
    // depend on that row alone, so the cells come out the same in any order.
    const auto look = [&] {
        for (;;) {
            if (run_->InfoStop) {
                stopped = true;
                return;
            }
            const size_t index = next.fetch_add(1);
            const auto row = list_.Row(index);
            if (!row) return;  // past the end, or rows deleted meanwhile
            if (!row->Alive) continue;
            const TWakeup* stop = run_->StopWakeup.get();
            list_.SetCellInEpoch(index, kHostNameCell, GetHostNameOf(probes_, row->Address, stop),
                                 run_->ListEpoch);
            list_.SetCellInEpoch(index, kMacAddressCell,
                                 GetMACAddress(probes_, row->Address, macTimeoutMs_, stop),
                                 run_->ListEpoch);
            run_->Progress += step;
        }
    };
    RunTogether(std::min<size_t>(static_cast<size_t>(workers_), std::max<size_t>(alive, 1)), look);
    return stopped ? TInfoOutcome::Stopped : TInfoOutcome::Completed;
}

}  // namespace hsweep
