#include "get_info_thread.h"

#include <algorithm>

#include "ip_helpers.h"

namespace hsweep {

std::string GetHostNameOf(TNetProbes& probes, const std::string& text) {
    const auto address = ParseDottedAddress(text);
    if (!address) return "N/A";
    const std::string name = probes.ReverseLookup(*address);
    return name.empty() ? "N/A" : name;
}

std::string GetMACAddress(TNetProbes& probes, const std::string& text, int timeoutMs) {
    const auto address = ParseDottedAddress(text);
    if (!address) return "N/A";
    return probes.MacAddress(*address, timeoutMs);
}

TGetInfoThread::TGetInfoThread(std::shared_ptr<TScanRun> run, int startCount, int macTimeoutMs,
                               THostList& list, TNetProbes& probes, TControllerMailbox& mailbox,
                               std::function<void(TInfoOutcome)> onFinished)
    : run_(std::move(run)),
      startCount_(startCount),
      macTimeoutMs_(macTimeoutMs),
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
    for (size_t index = 0; index < list_.Count(); ++index) {
        if (run_->InfoStop) return TInfoOutcome::Stopped;
        const auto row = list_.Row(index);
        if (!row) break;
        if (!row->Alive) continue;
        list_.SetCellInEpoch(index, kHostNameCell, GetHostNameOf(probes_, row->Address),
                             run_->ListEpoch);
        list_.SetCellInEpoch(index, kMacAddressCell,
                             GetMACAddress(probes_, row->Address, macTimeoutMs_), run_->ListEpoch);
        run_->Progress += static_cast<int>(kProgressMax / std::max<size_t>(alive, 1));
        if (run_->Progress >= kProgressMax) break;
    }
    return TInfoOutcome::Completed;
}

}  // namespace hsweep
