#include "get_info_thread.h"

#include <algorithm>
#include <atomic>

#include "ip_helpers.h"
#include "run_together.h"

namespace hsweep {

std::optional<std::string> GetHostNameOf(TNetProbes& probes, const std::string& text,
                                         const std::function<bool()>& stopped,
                                         const TWakeup* stop) {
    const auto address = ParseDottedAddress(text);
    if (!address) return "N/A";
    std::optional<std::string> name;
    probes.ReverseLookups({*address}, 1, stopped, stop,
                          [&name](size_t, const std::string& found) { name = found; });
    if (name && name->empty()) return "N/A";
    return name;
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
    if (Stopped()) return TInfoOutcome::Stopped;
    const size_t alive = list_.CountAlive();
    if (alive > 10 && startCount_ == 1 && alive == list_.Count()) return TInfoOutcome::Repeat;
    const int step = static_cast<int>(kProgressMax / std::max<size_t>(alive, 1));
    const bool stopped = workers_ == 1 ? WalkOneRowAtATime(step) : LookUpTogether(step);
    return stopped ? TInfoOutcome::Stopped : TInfoOutcome::Completed;
}

bool TGetInfoThread::WalkOneRowAtATime(int step) {
    const std::function<bool()> stopped = [this] { return Stopped(); };
    for (size_t index = 0;; ++index) {
        if (Stopped()) return true;
        const auto row = list_.Row(index);
        if (!row) return false;  // past the end, or rows deleted meanwhile
        if (!row->Alive) continue;
        const auto name = GetHostNameOf(probes_, row->Address, stopped, StopWakeup());
        if (!name) return true;
        SetCell(index, row->Address, kHostNameCell, *name);
        // ARP discovery has filled it from the host's own answer already.
        if (row->Cells[kMacAddressCell].empty()) {
            SetCell(index, row->Address, kMacAddressCell,
                    GetMACAddress(probes_, row->Address, macTimeoutMs_, StopWakeup()));
        }
        run_->Progress += step;
    }
}

bool TGetInfoThread::LookUpTogether(int step) {
    struct THost {
        size_t index;
        std::string address;
        bool hasMac;  // from ARP discovery
    };
    std::vector<THost> hosts;
    const std::vector<THostRow> rows = list_.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Alive) {
            hosts.push_back({i, rows[i].Address, !rows[i].Cells[kMacAddressCell].empty()});
        }
    }
    // Half of a row's progress step for its name, the other half for its MAC address.
    const int nameStep = step / 2;
    const int macStep = step - nameStep;
    std::vector<uint32_t> addresses;
    std::vector<size_t> askedFor;  // the host of each address
    for (size_t h = 0; h < hosts.size(); ++h) {
        if (const auto address = ParseDottedAddress(hosts[h].address)) {
            addresses.push_back(*address);
            askedFor.push_back(h);
        } else {
            SetCell(hosts[h].index, hosts[h].address, kHostNameCell, "N/A");
            run_->Progress += nameStep;
        }
    }
    const std::function<bool()> stopped = [this] { return Stopped(); };
    const auto named = [&](size_t i, const std::string& name) {
        const THost& host = hosts[askedFor[i]];
        SetCell(host.index, host.address, kHostNameCell, name.empty() ? "N/A" : name);
        run_->Progress += nameStep;
    };
    std::atomic<bool> namesTaken{false};
    std::atomic<size_t> nextMac{0};
    // One copy asks for every name and then helps with the MAC addresses the others look up;
    // a row's cells depend on that row alone, so they come out the same in any order.
    const auto look = [&] {
        if (!namesTaken.exchange(true))
            probes_.ReverseLookups(addresses, kNamesInFlight, stopped, StopWakeup(), named);
        for (size_t h = nextMac++; h < hosts.size() && !Stopped(); h = nextMac++) {
            if (hosts[h].hasMac) {
                run_->Progress += macStep;
                continue;
            }
            SetCell(hosts[h].index, hosts[h].address, kMacAddressCell,
                    GetMACAddress(probes_, hosts[h].address, macTimeoutMs_, StopWakeup()));
            run_->Progress += macStep;
        }
    };
    // One host's name and MAC address are asked one after the other by a single copy: a host
    // that has just answered is in the neighbour table already, and a thread of its own would
    // cost more than the wait it saves.
    const size_t macLookers = std::min<size_t>(static_cast<size_t>(workers_), hosts.size());
    RunTogether(hosts.size() <= 1 ? 1 : macLookers + 1, look);
    return Stopped();
}

void TGetInfoThread::SetCell(size_t index, const std::string& address, int cell,
                             const std::string& text) {
    const auto row = list_.Row(index);
    if (row && row->Address == address) list_.SetCellInEpoch(index, cell, text, run_->ListEpoch);
}

}  // namespace hsweep
