// Tmy_scan_ping, the worker of the ping sweep. Each worker claims addresses from the run's
// counter until the range or list is used up or the scan is stopped, pings each one and hands
// every answer to the controller thread (MarkAlive), waiting until it has been applied.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controller_mailbox.h"
#include "host_list.h"
#include "net_probes.h"
#include "scan_run.h"

namespace hsweep {

class Tmy_scan_ping {
  public:
    // OnReply runs on the controller thread with the address text that answered.
    Tmy_scan_ping(std::shared_ptr<TScanRun> run, std::unique_ptr<TEchoProbe> echo, THostList& list,
                  TNetProbes& probes, TControllerMailbox& mailbox,
                  std::function<void(const std::string&)> onReply);

    // The sweep loop; returns when the worker is done.
    void Execute();

  private:
    // The address text for the claimed offset; false when the worker has to end.
    bool AddressFor(uint64_t offset, std::string& text);
    void Ping(const std::string& text);

    std::shared_ptr<TScanRun> run_;
    std::unique_ptr<TEchoProbe> echo_;
    THostList& list_;
    TNetProbes& probes_;
    TControllerMailbox& mailbox_;
    std::function<void(const std::string&)> onReply_;
};

}  // namespace hsweep
