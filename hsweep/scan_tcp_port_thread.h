// TScanTcpPortThread, the port phase: probes every port of the port list on every alive row.
// With one worker (the window's way) probes run one at a time, each lasting the full port
// time-out, and the three events run on the controller thread while the thread waits. With
// more workers up to that many probes run at once, each ending as soon as its connection
// completes or fails; a row's open ports are still appended in the list's order, once all of
// the row's probes (or, after Stop, the ones that ran) are done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller_mailbox.h"
#include "host_list.h"
#include "net_probes.h"
#include "scan_run.h"

namespace hsweep {

// The probe in progress: the address in dotted form and the port as the list has it.
struct TScanStatus {
    std::string IP;
    std::string Port;
};

class TScanTcpPortThread {
  public:
    TScanTcpPortThread(std::shared_ptr<TScanRun> run, const std::string& portListText,
                       int timeoutMs, int workers, THostList& list, TNetProbes& probes,
                       TControllerMailbox& mailbox);

    std::function<void(const TScanStatus&)> OnProbe;  // before each probe
    std::function<void(const TScanStatus&)> OnOpen;   // the probed port is open
    std::function<void()> OnDone;                     // once, at the end or after Stop

    const std::vector<std::string>& PortList() const { return ports_; }
    void Execute();

  private:
    void ProbeOneAtATime(size_t rows);
    void ProbeManyAtOnce(size_t rows);
    // Probes the row's ports; false when Stop came.
    bool ProbeRow(const std::string& address);
    bool ProbePort(uint32_t target, const std::string& port);

    std::shared_ptr<TScanRun> run_;
    std::vector<std::string> ports_;
    int timeoutMs_;
    int workers_;
    THostList& list_;
    TNetProbes& probes_;
    TControllerMailbox& mailbox_;
    TScanStatus status_;
};

}  // namespace hsweep
