// A network for the engine tests: which addresses answer, their names, MAC addresses and open
// ports are set before a scan; gates hold pings, lookups or port probes until the test lets
// them go, so a test can act while a phase is in the middle of its work.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net_probes.h"

namespace hsweep::testing {

// Closed, it holds every caller of Pass until it is opened again.
class TGate {
  public:
    void Close();
    void Open();
    void Pass();
    int Arrived() const;  // callers that have reached the gate, held or not

  private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
    int arrived_ = 0;
};

class TFakeNetwork : public TNetProbes {
  public:
    // Set before the scan starts.
    std::set<uint32_t> Alive;
    std::map<std::string, uint32_t> Names;      // forward lookups
    std::map<uint32_t, std::string> HostNames;  // reverse lookups
    std::map<uint32_t, std::string> Macs;
    std::set<std::pair<uint32_t, uint16_t>> OpenPorts;
    int EchoLimit = -1;  // echo facilities that can be opened; -1: any number
    std::vector<TAdapterAddress> Adapters;
    // ARP discovery: the subnet it covers (Adapters' first address and mask), the hosts that
    // answer it with their MAC, and the error when it may not be opened ("" opens it).
    std::map<uint32_t, std::string> ArpAnswers;
    std::string ArpRefusal;

    TGate PingGate;
    TGate LookupGate;
    TGate PortGate;

    std::vector<uint32_t> Pinged() const;
    std::vector<std::pair<uint32_t, uint16_t>> Probed() const;
    int EchoOpened() const;
    int Lookups() const;
    // The most reverse lookups, and port probes, that were in progress at one time.
    int MostLookupsAtOnce() const;
    int MostProbesAtOnce() const;

    std::unique_ptr<TEchoProbe> OpenEcho(std::string* error) override;
    std::unique_ptr<TArpProbe> OpenArp(std::string* error) override;
    std::optional<uint32_t> ResolveName(const std::string& name, const TWakeup* stop) override;
    std::string ReverseLookup(uint32_t address, const TWakeup* stop) override;
    std::string MacAddress(uint32_t address, int timeoutMs, const TWakeup* stop) override;
    TPortAnswer ProbeTcpPort(uint32_t address, uint16_t port, int timeoutMs,
                             const TWakeup* stop) override;
    std::vector<TAdapterAddress> LocalAddresses() override { return Adapters; }

    bool Ping(uint32_t address);

  private:
    mutable std::mutex mutex_;
    std::vector<uint32_t> pinged_;
    std::vector<std::pair<uint32_t, uint16_t>> probed_;
    int echoOpened_ = 0;
    int lookups_ = 0;
    int lookupsNow_ = 0, mostLookups_ = 0;
    int probesNow_ = 0, mostProbes_ = 0;
};

}  // namespace hsweep::testing
