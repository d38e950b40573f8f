// TGetInfoThread, the host-information phase: one pass over the result list that fills the
// "Host Name" cell by a reverse lookup and the "MAC Address" cell from the link of every host
// that answered. It hands its outcome to the controller thread and ends without waiting.
//
// Lookups mostly wait (for a resolver, for an ARP answer). With one worker the pass walks the
// rows one at a time, name then MAC address. With more, the names of all alive rows are asked
// with up to kNamesInFlight queries under way while `workers` helper threads look up the MAC
// addresses; each row gets the same cells as in the walk one row at a time. A Stop ends the
// pass as Stopped without waiting for the lookups under way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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

// Reverse lookups under way at once when several workers look up: enough to hide a slow name
// server behind thousands of hosts, few enough for a local caching resolver to take.
inline constexpr size_t kNamesInFlight = 256;

// Name of the host at the address text, "N/A" when it has none or the text is no address;
// nothing when stopped() turned true (or stop was signalled) before the answer came.
std::optional<std::string> GetHostNameOf(TNetProbes& probes, const std::string& text,
                                         const std::function<bool()>& stopped, const TWakeup* stop);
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
    // Both return true when a Stop ended them.
    bool WalkOneRowAtATime(int step);
    bool LookUpTogether(int step);
    bool Stopped() const { return run_->InfoStop; }
    const TWakeup* StopWakeup() const { return run_->StopWakeup.get(); }
    // Writes a cell of the row at index unless that row is no longer the host's (rows deleted
    // meanwhile moved it).
    void SetCell(size_t index, const std::string& address, int cell, const std::string& text);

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
