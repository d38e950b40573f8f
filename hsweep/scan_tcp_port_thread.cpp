#include "scan_tcp_port_thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "ip_helpers.h"
#include "port_list.h"
#include "run_together.h"

namespace hsweep {
namespace {
// A row text that is no dotted address is probed as this address and matches no row.
constexpr uint32_t kNoAddress = 0xFFFFFFFF;

// One alive row of the concurrent walk.
struct TRowProbes {
    uint32_t Target = kNoAddress;
    std::atomic<size_t> Left{0};  // probes not yet done
};
}  // namespace

TScanTcpPortThread::TScanTcpPortThread(std::shared_ptr<TScanRun> run,
                                       const std::string& portListText, int timeoutMs, int workers,
                                       THostList& list, TNetProbes& probes,
                                       TControllerMailbox& mailbox)
    : run_(std::move(run)),
      ports_(ParsePortList(portListText)),
      timeoutMs_(std::max(timeoutMs, 0)),
      workers_(std::max(workers, 1)),
      list_(list),
      probes_(probes),
      mailbox_(mailbox) {}

void TScanTcpPortThread::Execute() {
    const size_t rows = list_.Count();
    if (workers_ > 1 && !ports_.empty()) {
        ProbeManyAtOnce(rows);
    } else {
        ProbeOneAtATime(rows);
    }
    mailbox_.Call([this] { OnDone(); });
}

void TScanTcpPortThread::ProbeOneAtATime(size_t rows) {
    for (size_t index = 0; index < rows; ++index) {
        run_->Progress += static_cast<int>(kProgressMax / rows);
        const auto row = list_.Row(index);
        if (!row) break;
        if (!row->Alive || ports_.empty()) continue;
        if (!ProbeRow(row->Address)) break;
    }
}

bool TScanTcpPortThread::ProbeRow(const std::string& address) {
    const uint32_t target = ParseDottedAddress(address).value_or(kNoAddress);
    for (const auto& port : ports_) {
        if (!ProbePort(target, port)) return false;
    }
    return true;
}

bool TScanTcpPortThread::ProbePort(uint32_t target, const std::string& port) {
    status_ = TScanStatus{NumToIPStr(target), port};
    mailbox_.Call([this] { OnProbe(status_); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    // The broadcast address stands for "no address": nothing is sent there.
    const TWakeup* stop = run_->StopWakeup.get();
    if (target != kNoAddress &&
        probes_.ProbeTcpPort(target, PortNumber(port), timeoutMs_, stop) == TPortAnswer::Open) {
        mailbox_.Call([this] { OnOpen(status_); });
    }
    // Every probe lasts the full time-out, answered early or not, unless the scan stops.
    if (stop) {
        stop->WaitUntil(deadline);
    } else {
        std::this_thread::sleep_until(deadline);
    }
    return !run_->PortStop;
}

void TScanTcpPortThread::ProbeManyAtOnce(size_t rows) {
    const int step = static_cast<int>(kProgressMax / std::max<size_t>(rows, 1));
    // The alive rows as the walk finds them; the others only advance the progress.
    std::vector<std::unique_ptr<TRowProbes>> alive;
    for (size_t index = 0; index < rows; ++index) {
        const auto row = list_.Row(index);
        if (!row) break;
        if (!row->Alive) {
            run_->Progress += step;
            continue;
        }
        auto probes = std::make_unique<TRowProbes>();
        probes->Target = ParseDottedAddress(row->Address).value_or(kNoAddress);
        probes->Left = ports_.size();
        alive.push_back(std::move(probes));
    }
    std::mutex openGuard;
    std::map<size_t, std::vector<size_t>> open;  // alive row -> indexes of its open ports
    // The open ports of a row, in the list's order, appended by the controller thread.
    const auto report = [&](size_t rowAt) {
        std::vector<size_t> found;
        {
            std::lock_guard lock(openGuard);
            const auto entry = open.find(rowAt);
            if (entry == open.end()) return;
            found = std::move(entry->second);
            open.erase(entry);
        }
        std::sort(found.begin(), found.end());
        const std::string ip = NumToIPStr(alive[rowAt]->Target);
        for (size_t port : found) {
            mailbox_.Call([this, status = TScanStatus{ip, ports_[port]}] { OnOpen(status); });
        }
    };
    const uint64_t total = uint64_t{alive.size()} * ports_.size();
    std::atomic<uint64_t> next{0};
    const auto probe = [&] {
        while (!run_->PortStop) {
            const uint64_t claim = next.fetch_add(1);
            if (claim >= total) return;
            const size_t rowAt = static_cast<size_t>(claim / ports_.size());
            const size_t portAt = static_cast<size_t>(claim % ports_.size());
            TRowProbes& row = *alive[rowAt];
            const std::string& port = ports_[portAt];
            // A status for the window to show; nobody waits for it.
            mailbox_.Post(
                [this, status = TScanStatus{NumToIPStr(row.Target), port}] { OnProbe(status); });
            if (row.Target != kNoAddress &&
                probes_.ProbeTcpPort(row.Target, PortNumber(port), timeoutMs_,
                                     run_->StopWakeup.get()) == TPortAnswer::Open) {
                std::lock_guard lock(openGuard);
                open[rowAt].push_back(portAt);
            }
            if (row.Left.fetch_sub(1) == 1) {
                report(rowAt);
                run_->Progress += step;
            }
        }
    };
    RunTogether(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(workers_),
                                                       std::max<uint64_t>(total, 1))),
                probe);
    // After Stop, rows whose probes did not all run still show what was found.
    for (size_t rowAt = 0; rowAt < alive.size(); ++rowAt) report(rowAt);
}

}  // namespace hsweep
