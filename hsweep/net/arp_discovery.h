// ARP discovery of one sweep: hosts on a directly connected IPv4 subnet are asked for their
// hardware address, so that a host that drops ICMP echo is still found.
//
// Rules:
// - Open() looks at this computer's interfaces once and keeps every IPv4 subnet that sits on
//   an interface speaking ARP (Ethernet and the like; loopback and point-to-point links do
//   not). It returns nullptr and a text the user can act on when the system does not let the
//   process send ARP requests (on Linux a packet socket needs CAP_NET_RAW).
// - Covers(addr) tells whether addr lies on one of those subnets (this computer's own addresses
//   included); only such addresses are asked.
// - Ask(addr) sends one ARP request from the interface that holds the subnet and starts
//   waiting for the answer; Answer(addr, timeout_ms) ends that wait and gives the sender's
//   hardware address ("xx:xx:xx:xx:xx:xx"), or "" when no answer came in time. Answers are
//   matched by their sender address. Both may be called from any number of threads at once;
//   the same address asked twice at once gets its answer in both calls.
// - Addresses are in host order, first octet in the top byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hsweep::net {

class ArpDiscovery {
  public:
    static std::unique_ptr<ArpDiscovery> Open(std::string* error);

    virtual ~ArpDiscovery() = default;
    ArpDiscovery(const ArpDiscovery&) = delete;
    ArpDiscovery& operator=(const ArpDiscovery&) = delete;

    virtual bool Covers(uint32_t addr_host_order) const = 0;
    // False when no request went out: the address is not covered, is this computer's own, or
    // the link is down.
    virtual bool Ask(uint32_t addr_host_order) = 0;
    // Waits at most timeout_ms more for the answer to an Ask of the same address (0 or less:
    // only an answer already there counts), then forgets the request.
    virtual std::string Answer(uint32_t addr_host_order, int timeout_ms) = 0;

    // A descriptor that, once readable, ends every wait of Answer at once (no answer); -1:
    // none. It is only watched, never read. Set before the first Ask.
    virtual void WakeOn(int descriptor) = 0;

  protected:
    ArpDiscovery() = default;
};

}  // namespace hsweep::net
