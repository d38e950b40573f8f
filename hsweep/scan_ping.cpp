#include "scan_ping.h"

#include "ip_helpers.h"

namespace hsweep {

Tmy_scan_ping::Tmy_scan_ping(std::shared_ptr<TScanRun> run, std::shared_ptr<TEchoProbe> echo,
                             std::shared_ptr<TArpProbe> arp, THostList& list, TNetProbes& probes)
    : run_(std::move(run)),
      echo_(std::move(echo)),
      arp_(std::move(arp)),
      list_(list),
      probes_(probes) {}

void Tmy_scan_ping::Execute() {
    std::string text;
    uint32_t number = 0;
    while (run_->Scanning) {
        const uint64_t offset = run_->NextOffset.fetch_add(1);
        if (!AddressFor(offset, text, number)) break;
        if (run_->CustomList) {
            // A skipped address is settled as dead without a request.
            bool dead = true;
            if (!IsSkippedAddressText(text)) {
                list_.MarkWaitingInEpoch(offset, text, run_->ListEpoch);
                dead = Ping(text, ParseDottedAddress(text));
            }
            if (dead) list_.MarkProbedInEpoch(offset, text, run_->ListEpoch);
            continue;
        }
        if (IsSkippedAddressText(text)) continue;
        if (run_->ShowDeadRows) list_.AppendAddressInEpoch(number, run_->ListEpoch);
        if (Ping(text, number) && run_->ShowDeadRows) {
            list_.MarkUnansweredInEpoch(text, run_->ListEpoch);
        }
    }
    echo_.reset();
    arp_.reset();
}

bool Tmy_scan_ping::AddressFor(uint64_t offset, std::string& text, uint32_t& number) {
    if (run_->CustomList) {
        const size_t rows = list_.Count();
        if (offset >= rows) return false;
        const auto row = list_.Row(offset);
        if (!row) return false;  // deleted since the count was read
        run_->Progress += static_cast<int>(kProgressMax / rows);
        text = row->Address;
        return true;
    }
    const uint64_t address = uint64_t{run_->RangeFirst} + offset;
    if (address > run_->RangeLast) return false;
    const uint64_t size = uint64_t{run_->RangeLast} - run_->RangeFirst + 1;
    run_->Progress += static_cast<int>(kProgressMax / size);
    number = static_cast<uint32_t>(address);
    text = NumToIPStr(number);
    return true;
}

bool Tmy_scan_ping::Ping(const std::string& text, std::optional<uint32_t> address) {
    if (!address) address = probes_.ResolveName(text, run_->StopWakeup.get());
    if (!address) return run_->Scanning;  // a name that does not resolve sends nothing
    // The ARP answer is awaited during the echo request's time-out, so ARP discovery makes
    // the sweep no longer.
    const bool askedArp = AskArp(*address);
    if (echo_->Ping(*address, run_->IPTimeout)) {
        if (askedArp) arp_->Answer(*address, 0);
        MarkAlive(text);
        return false;
    }
    if (askedArp) {
        if (const std::string mac = arp_->Answer(*address, 0); !mac.empty()) {
            list_.MarkAliveByArpInEpoch(text, !run_->ShowDeadRows && !run_->CustomList, mac,
                                        run_->ListEpoch);
            return false;
        }
    }
    // A stop wakes the wait before its time-out: the host was not asked long enough.
    return run_->Scanning;
}

bool Tmy_scan_ping::AskArp(uint32_t address) {
    if (!arp_) return false;
    if (!arp_->Covers(address)) {
        ++run_->NotAskedByArp;
        return false;
    }
    return arp_->Ask(address);
}

void Tmy_scan_ping::MarkAlive(const std::string& text) {
    list_.MarkAliveInEpoch(text, !run_->ShowDeadRows && !run_->CustomList, run_->ListEpoch);
}

}  // namespace hsweep
