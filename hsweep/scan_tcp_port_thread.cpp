#include "scan_tcp_port_thread.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "ip_helpers.h"
#include "port_list.h"

namespace hsweep {
namespace {
// A row text that is no dotted address is probed as this address and matches no row.
constexpr uint32_t kNoAddress = 0xFFFFFFFF;
}  // namespace

TScanTcpPortThread::TScanTcpPortThread(std::shared_ptr<TScanRun> run,
                                       const std::string& portListText, int timeoutMs,
                                       THostList& list, TNetProbes& probes,
                                       TControllerMailbox& mailbox)
    : run_(std::move(run)),
      ports_(ParsePortList(portListText)),
      timeoutMs_(std::max(timeoutMs, 0)),
      list_(list),
      probes_(probes),
      mailbox_(mailbox) {}

void TScanTcpPortThread::Execute() {
    const size_t rows = list_.Count();
    for (size_t index = 0; index < rows; ++index) {
        run_->Progress += static_cast<int>(kProgressMax / rows);
        const auto row = list_.Row(index);
        if (!row) break;
        if (!row->Alive || ports_.empty()) continue;
        if (!ProbeRow(row->Address)) break;
    }
    mailbox_.Call([this] { OnDone(); });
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
    if (target != kNoAddress &&
        probes_.ProbeTcpPort(target, PortNumber(port), timeoutMs_) == TPortAnswer::Open) {
        mailbox_.Call([this] { OnOpen(status_); });
    }
    // Every probe lasts the full time-out, answered early or not.
    std::this_thread::sleep_until(deadline);
    return !run_->PortStop;
}

}  // namespace hsweep
