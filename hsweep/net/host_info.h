// What the scanner learns about a host that answered: its name and its hardware address.
//
// The calls block and are safe to call from any thread. Addresses are in host order, first
// octet in the top byte. Failures are not errors: they give the empty text. A wake descriptor
// (-1: none) that becomes readable ends the wait at once, with the empty result: a stopped
// scan does not wait out a resolver's or an ARP request's time-out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hsweep::net {

// The host name that the resolver gives for addr (reverse lookup), "" when there is none.
std::string ReverseLookup(uint32_t addr, int wake = -1);

// Reverse lookups of many addresses with up to in_flight queries outstanding at once, asked in
// the order given. The resolver's settings and the hosts file are read as ReverseLookup reads
// them, and queries go only to the name servers configured there; names are the same as
// ReverseLookup's. found(i, name) runs on the calling thread once for each address whose
// answer came ("" when it has no name). Returns when every address has its answer, at once
// when wake becomes readable, or at most about 50 ms after stopped() turns true (asked on the
// calling thread); answers still out then never come.
void ReverseLookups(const std::vector<uint32_t>& addrs, size_t in_flight,
                    const std::function<bool()>& stopped,
                    const std::function<void(size_t, const std::string&)>& found, int wake = -1);

// The first IPv4 address that the resolver gives for a host name (forward lookup), for the
// names in custom lists. A dotted address resolves to itself. Nothing when the name does not
// resolve.
std::optional<uint32_t> ForwardLookup(const std::string& name, int wake = -1);

// The hardware address of addr as six lower-case hexadecimal pairs joined by colons
// ("00:1a:2b:3c:4d:5e"). Taken from the kernel's neighbour table; when the table has no
// usable entry, an ARP request is sent on the interface that routes to addr and the answer is
// awaited, at most timeout_ms. One of this computer's own addresses gives the address of the
// interface that holds it. "" when unknown: no answer, a host not on a local link, loopback.
std::string MacAddress(uint32_t addr, int timeout_ms, int wake = -1);

// Six bytes in the text form above.
std::string FormatMac(const uint8_t (&bytes)[6]);

}  // namespace hsweep::net
