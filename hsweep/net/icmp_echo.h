// ICMP echo exchanges of one sweep: one socket, shared by all the sweep's workers.
//
// Rules:
// - Open() prefers the unprivileged ping socket and falls back to a raw ICMP socket, once per
//   instance. When neither can be opened it returns nullptr and a text the user can act on.
// - Ping() may be called from any number of threads at once. Each call sends one echo request
//   with 56 data bytes and time-to-live 64 and blocks until the reply to that very request
//   arrives or timeout_ms has passed. Replies are matched by identifier and sequence number
//   (and source address); one receiving thread of the instance reads the socket and hands
//   each reply to the call that waits for it, so no reply waits in a queue while its worker
//   is elsewhere.
// - Addresses are in host order, first octet in the top byte (10.0.0.1 is 0x0A000001).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hsweep::net {

class IcmpEcho {
  public:
    // Number of data bytes carried by every echo request.
    static constexpr int kDataBytes = 56;
    // Time-to-live of every echo request.
    static constexpr int kTimeToLive = 64;

    static std::unique_ptr<IcmpEcho> Open(std::string* error);

    virtual ~IcmpEcho() = default;
    IcmpEcho(const IcmpEcho&) = delete;
    IcmpEcho& operator=(const IcmpEcho&) = delete;

    // True when addr answered within timeout_ms. A time-out of 0 or less sends the request
    // and only collects a reply that is already there.
    virtual bool Ping(uint32_t addr_host_order, int timeout_ms) = 0;

    // A descriptor that, once readable, ends every wait of Ping at once (unanswered), and
    // makes every later Ping return false at once; -1: none. It is only watched, never read.
    // Set before the first Ping.
    virtual void WakeOn(int descriptor) = 0;

    // True when this instance uses a raw socket (the unprivileged kind was not allowed).
    virtual bool IsRaw() const = 0;

  protected:
    IcmpEcho() = default;
};

}  // namespace hsweep::net
