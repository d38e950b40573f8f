// What the scan engine needs of the network. The default implementation (DefaultNetProbes)
// calls the platform's probes in net/; tests hand the controller a fake network instead.
// Every method may be called from any worker thread at the same time. A method given a stop
// wake-up (nullptr: none) gives up waiting once it is signalled, with the "not found" answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wakeup.h"

namespace hsweep {

// The ICMP echo facility of one sweep, shared by all its ping workers: Ping may be called from
// several threads at once, each call waiting for the reply to its own request.
class TEchoProbe {
  public:
    virtual ~TEchoProbe() = default;
    // One echo request of 56 data bytes, TTL 64; true when the address answered within
    // timeoutMs. Blocks at most about timeoutMs.
    virtual bool Ping(uint32_t address, int timeoutMs) = 0;
    // Called before the first Ping: from then on a Ping waiting for its reply ends at once, as
    // unanswered, when stop is signalled (a stopped scan). stop outlives the probe.
    virtual void WakeOn(const TWakeup& stop) { (void)stop; }
};

// ARP discovery of one sweep, shared by all its ping workers: a host on a directly connected
// subnet is asked for its hardware address while its echo request is out, so that a host that
// drops ping is found all the same. Every method may be called from several threads at once.
class TArpProbe {
  public:
    virtual ~TArpProbe() = default;
    // The address lies on a directly connected subnet (this computer's own addresses too).
    virtual bool Covers(uint32_t address) = 0;
    // Sends one ARP request for a covered address; false when none went out (this computer's
    // own address is not asked: it answers ping).
    virtual bool Ask(uint32_t address) = 0;
    // The hardware address that answered an Ask of the same address ("xx:xx:xx:xx:xx:xx"),
    // waiting at most timeoutMs more; "" when no answer came. Ends that Ask.
    virtual std::string Answer(uint32_t address, int timeoutMs) = 0;
    // As TEchoProbe::WakeOn: a stop ends every wait of Answer at once.
    virtual void WakeOn(const TWakeup& stop) { (void)stop; }
};

enum class TPortAnswer { Open, Closed, NoAnswer };

struct TAdapterAddress {
    uint32_t Address = 0;  // host order, first octet in the top byte
    uint32_t Mask = 0;
    std::string Interface;
};

class TNetProbes {
  public:
    virtual ~TNetProbes() = default;
    // The echo facility of one sweep; nullptr and a clear text in *error when none can be
    // opened.
    virtual std::unique_ptr<TEchoProbe> OpenEcho(std::string* error) = 0;
    // ARP discovery for one sweep; nullptr and a text for the user in *error when the system
    // does not allow it (the ping sweep goes on without it).
    virtual std::unique_ptr<TArpProbe> OpenArp(std::string* error);
    // Forward lookup of a host name in a custom list; nullopt when it does not resolve.
    virtual std::optional<uint32_t> ResolveName(const std::string& name, const TWakeup* stop) = 0;
    // Official name of the address, "" when there is none.
    virtual std::string ReverseLookup(uint32_t address, const TWakeup* stop) = 0;
    // The names of many addresses, as ReverseLookup gives them, with up to inFlight lookups
    // under way at once, started in the order given. found(i, name) comes once for each
    // address whose lookup ended, possibly from several threads at once. Returns when all have
    // ended, or soon after stopped() turns true (at once when stop is signalled); lookups not
    // ended by then report nothing.
    // This one runs ReverseLookup on up to inFlight threads; a network with a resolver that
    // keeps many queries in flight on its own does better.
    virtual void ReverseLookups(const std::vector<uint32_t>& addresses, size_t inFlight,
                                const std::function<bool()>& stopped, const TWakeup* stop,
                                const std::function<void(size_t, const std::string&)>& found);
    // "xx:xx:xx:xx:xx:xx" of a host on the local link, "" when unknown.
    virtual std::string MacAddress(uint32_t address, int timeoutMs, const TWakeup* stop) = 0;
    virtual TPortAnswer ProbeTcpPort(uint32_t address, uint16_t port, int timeoutMs,
                                     const TWakeup* stop) = 0;
    // This computer's addresses, loopback excluded, adapters in the system's order.
    virtual std::vector<TAdapterAddress> LocalAddresses() = 0;
};

// The real network, through the platform probes of net/.
std::unique_ptr<TNetProbes> MakeDefaultNetProbes();

}  // namespace hsweep
