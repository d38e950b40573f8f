// TGetInfoThread, the host-information phase: one pass over the result list that fills the
// "Host Name" cell by a reverse lookup and the "MAC Address" cell from the link of every host
// that answered. It hands its outcome to the controller thread and ends without waiting.
//
// Lookups mostly wait (for a resolver, for an ARP answer), so up to `workers` rows are looked
// up at once by helper threads of the pass; each row gets the same cells as in a walk one row
// at a time. A Stop seen by any of them ends the pass as Stopped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controller_mailbox.h"
#include "host_list.h"
#include "net_probes.h"
#include "scan_run.h"

namespace hsweep {

enum class TInfoOutcome {
    Completed,  // every alive row looked up: fill the empty cells, then the port phase or finish
    Stopped,    // Stop came before a row: finish and empty the list
    Repeat,     // first scan of the process and every one of more than 10 rows answered
};

// Name of the host at the address text, "N/A" when it has none or the text is no address.
std::string GetHostNameOf(TNetProbes& probes, const std::string& text, const TWakeup* stop);
// MAC address of the host, "" when unknown, "N/A" when the text is no address.
std::string GetMACAddress(TNetProbes& probes, const std::string& text, int timeoutMs,
                          const TWakeup* stop);

class TGetInfoThread {
  public:
    // startCount is the controller's StartCount of this scan (1 for the first of the process);
    // workers the rows looked up at once (1: one after the other).
    TGetInfoThread(std::shared_ptr<TScanRun> run, int startCount, int macTimeoutMs, int workers,
                   THostList& list, TNetProbes& probes, TControllerMailbox& mailbox,
                   std::function<void(TInfoOutcome)> onFinished);

    void Execute();

  private:
    TInfoOutcome Pass();

    std::shared_ptr<TScanRun> run_;
    int startCount_;
    int macTimeoutMs_;
    int workers_;
    THostList& list_;
    TNetProbes& probes_;
    TControllerMailbox& mailbox_;
    std::function<void(TInfoOutcome)> onFinished_;
};

}  // namespace hsweep
