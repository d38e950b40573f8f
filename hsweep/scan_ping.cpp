#include "scan_ping.h"

#include "ip_helpers.h"

namespace hsweep {

Tmy_scan_ping::Tmy_scan_ping(std::shared_ptr<TScanRun> run, std::unique_ptr<TEchoProbe> echo,
                             THostList& list, TNetProbes& probes, TControllerMailbox& mailbox,
                             std::function<void(const std::string&)> onReply)
    : run_(std::move(run)),
      echo_(std::move(echo)),
      list_(list),
      probes_(probes),
      mailbox_(mailbox),
      onReply_(std::move(onReply)) {}

void Tmy_scan_ping::Execute() {
    std::string text;
    while (run_->Scanning) {
        const uint64_t offset = run_->NextOffset.fetch_add(1);
        if (!AddressFor(offset, text)) break;
        if (IsSkippedAddressText(text)) continue;
        if (!run_->CustomList && run_->ShowDeadRows) {
            list_.AppendInEpoch(THostRow{text, {}, false}, run_->ListEpoch);
        }
        Ping(text);
    }
    echo_.reset();
}

bool Tmy_scan_ping::AddressFor(uint64_t offset, std::string& text) {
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
    text = NumToIPStr(static_cast<uint32_t>(address));
    return true;
}

void Tmy_scan_ping::Ping(const std::string& text) {
    auto address = ParseDottedAddress(text);
    if (!address) address = probes_.ResolveName(text);
    if (!address) return;  // a name that does not resolve sends nothing
    if (echo_->Ping(*address, run_->IPTimeout)) {
        mailbox_.Call([this, &text] { onReply_(text); });
    }
}

}  // namespace hsweep
