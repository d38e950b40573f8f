// The engine's probes on the real network, through the platform probes of net/.
#include "net/arp_discovery.h"
#include "net/host_info.h"
#include "net/icmp_echo.h"
#include "net/local_address.h"
#include "net/tcp_probe.h"
#include "net_probes.h"

namespace hsweep {
namespace {

int WakeDescriptor(const TWakeup* stop) {
    return stop ? stop->ReadDescriptor() : -1;
}

class TIcmpEchoProbe : public TEchoProbe {
  public:
    explicit TIcmpEchoProbe(std::unique_ptr<net::IcmpEcho> echo) : echo_(std::move(echo)) {}
    bool Ping(uint32_t address, int timeoutMs) override { return echo_->Ping(address, timeoutMs); }
    void WakeOn(const TWakeup& stop) override { echo_->WakeOn(WakeDescriptor(&stop)); }

  private:
    std::unique_ptr<net::IcmpEcho> echo_;
};

class TArpDiscoveryProbe : public TArpProbe {
  public:
    explicit TArpDiscoveryProbe(std::unique_ptr<net::ArpDiscovery> arp) : arp_(std::move(arp)) {}
    bool Covers(uint32_t address) override { return arp_->Covers(address); }
    bool Ask(uint32_t address) override { return arp_->Ask(address); }
    std::string Answer(uint32_t address, int timeoutMs) override {
        return arp_->Answer(address, timeoutMs);
    }
    void WakeOn(const TWakeup& stop) override { arp_->WakeOn(WakeDescriptor(&stop)); }

  private:
    std::unique_ptr<net::ArpDiscovery> arp_;
};

class TDefaultNetProbes : public TNetProbes {
  public:
    std::unique_ptr<TArpProbe> OpenArp(std::string* error) override {
        auto arp = net::ArpDiscovery::Open(error);
        if (!arp) return nullptr;
        return std::make_unique<TArpDiscoveryProbe>(std::move(arp));
    }
    std::unique_ptr<TEchoProbe> OpenEcho(std::string* error) override {
        auto echo = net::IcmpEcho::Open(error);
        if (!echo) return nullptr;
        return std::make_unique<TIcmpEchoProbe>(std::move(echo));
    }
    std::optional<uint32_t> ResolveName(const std::string& name, const TWakeup* stop) override {
        return net::ForwardLookup(name, WakeDescriptor(stop));
    }
    std::string ReverseLookup(uint32_t address, const TWakeup* stop) override {
        return net::ReverseLookup(address, WakeDescriptor(stop));
    }
    void ReverseLookups(const std::vector<uint32_t>& addresses, size_t inFlight,
                        const std::function<bool()>& stopped, const TWakeup* stop,
                        const std::function<void(size_t, const std::string&)>& found) override {
        net::ReverseLookups(addresses, inFlight, stopped, found, WakeDescriptor(stop));
    }
    std::string MacAddress(uint32_t address, int timeoutMs, const TWakeup* stop) override {
        return net::MacAddress(address, timeoutMs, WakeDescriptor(stop));
    }
    TPortAnswer ProbeTcpPort(uint32_t address, uint16_t port, int timeoutMs,
                             const TWakeup* stop) override {
        switch (net::ProbeTcpPort(address, port, timeoutMs, WakeDescriptor(stop))) {
            case net::PortState::Open:
                return TPortAnswer::Open;
            case net::PortState::Closed:
                return TPortAnswer::Closed;
            default:
                return TPortAnswer::NoAnswer;
        }
    }
    std::vector<TAdapterAddress> LocalAddresses() override {
        std::vector<TAdapterAddress> adapters;
        for (const auto& local : net::LocalAddresses()) {
            adapters.push_back({local.addr, local.mask, local.interface});
        }
        return adapters;
    }
};

}  // namespace

std::unique_ptr<TNetProbes> MakeDefaultNetProbes() {
    return std::make_unique<TDefaultNetProbes>();
}

}  // namespace hsweep
