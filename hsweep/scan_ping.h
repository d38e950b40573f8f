// Tmy_scan_ping, the worker of the ping sweep. Each worker claims addresses from the run's
// counter until the range or list is used up or the scan is stopped, pings each one and marks
// every host that answers alive (MarkAlive) under the list's guard, in the scan's epoch. No
// hand-over to the controller thread per address: a live /20 would otherwise cost thousands
// of thread switches. The workers of a scan share one echo facility (one socket): each has at
// most one request in flight, so at most ScanThread addresses are asked at once. With ARP
// discovery on, a worker also asks a host on a directly connected subnet for its hardware
// address while the echo request is out: a host that answers only that is alive, found by ARP.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host_list.h"
#include "net_probes.h"
#include "scan_run.h"

namespace hsweep {

class Tmy_scan_ping {
  public:
    // arp: the sweep's ARP discovery, nullptr when it is off.
    Tmy_scan_ping(std::shared_ptr<TScanRun> run, std::shared_ptr<TEchoProbe> echo,
                  std::shared_ptr<TArpProbe> arp, THostList& list, TNetProbes& probes);

    // The sweep loop; returns when the worker is done.
    void Execute();

  private:
    // The address text for the claimed offset; false when the worker has to end.
    bool AddressFor(uint64_t offset, std::string& text, uint32_t& number);
    // True when the host was asked and did not answer in time: it is dead. False when it
    // answered (marked alive) or a stop cut the wait short.
    bool Ping(const std::string& text, std::optional<uint32_t> address);
    // Without dead rows (and outside a custom list) an answering host gets its row here.
    void MarkAlive(const std::string& text);
    // A request of ARP discovery for address, when it is on and covers the address.
    bool AskArp(uint32_t address);

    std::shared_ptr<TScanRun> run_;
    std::shared_ptr<TEchoProbe> echo_;  // the last worker to end closes it
    std::shared_ptr<TArpProbe> arp_;    // likewise
    THostList& list_;
    TNetProbes& probes_;
};

}  // namespace hsweep
