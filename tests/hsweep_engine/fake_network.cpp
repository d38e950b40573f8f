#include "fake_network.h"

#include <algorithm>

namespace hsweep::testing {

void TGate::Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

void TGate::Open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

void TGate::Pass() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    opened_.wait(lock, [this] { return open_; });
}

int TGate::Arrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
}

namespace {

class TFakeEcho : public TEchoProbe {
  public:
    explicit TFakeEcho(TFakeNetwork& network) : network_(network) {}
    bool Ping(uint32_t address, int) override { return network_.Ping(address); }

  private:
    TFakeNetwork& network_;
};

class TFakeArp : public TArpProbe {
  public:
    explicit TFakeArp(TFakeNetwork& network) : network_(network) {}
    bool Covers(uint32_t address) override {
        const auto& adapters = network_.Adapters;
        return !adapters.empty() &&
               (address & adapters[0].Mask) == (adapters[0].Address & adapters[0].Mask);
    }
    bool Ask(uint32_t) override { return true; }
    std::string Answer(uint32_t address, int) override {
        const auto found = network_.ArpAnswers.find(address);
        return found == network_.ArpAnswers.end() ? "" : found->second;
    }

  private:
    TFakeNetwork& network_;
};

}  // namespace

std::unique_ptr<TArpProbe> TFakeNetwork::OpenArp(std::string* error) {
    if (!ArpRefusal.empty()) {
        *error = ArpRefusal;
        return nullptr;
    }
    return std::make_unique<TFakeArp>(*this);
}

bool TFakeNetwork::Ping(uint32_t address) {
    {
        std::lock_guard lock(mutex_);
        pinged_.push_back(address);
    }
    PingGate.Pass();
    return Alive.count(address) > 0;
}

std::vector<uint32_t> TFakeNetwork::Pinged() const {
    std::lock_guard lock(mutex_);
    return pinged_;
}

std::vector<std::pair<uint32_t, uint16_t>> TFakeNetwork::Probed() const {
    std::lock_guard lock(mutex_);
    return probed_;
}

int TFakeNetwork::EchoOpened() const {
    std::lock_guard lock(mutex_);
    return echoOpened_;
}

int TFakeNetwork::Lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

std::unique_ptr<TEchoProbe> TFakeNetwork::OpenEcho(std::string* error) {
    std::lock_guard lock(mutex_);
    if (EchoLimit >= 0 && echoOpened_ >= EchoLimit) {
        *error = "Operation not permitted: no ICMP socket";
        return nullptr;
    }
    ++echoOpened_;
    return std::make_unique<TFakeEcho>(*this);
}

std::optional<uint32_t> TFakeNetwork::ResolveName(const std::string& name, const TWakeup*) {
    const auto found = Names.find(name);
    if (found == Names.end()) return std::nullopt;
    return found->second;
}

int TFakeNetwork::MostLookupsAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostLookups_;
}

int TFakeNetwork::MostProbesAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostProbes_;
}

std::string TFakeNetwork::ReverseLookup(uint32_t address, const TWakeup*) {
    {
        std::lock_guard lock(mutex_);
        ++lookups_;
        mostLookups_ = std::max(mostLookups_, ++lookupsNow_);
    }
    LookupGate.Pass();
    {
        std::lock_guard lock(mutex_);
        --lookupsNow_;
    }
    const auto found = HostNames.find(address);
    return found == HostNames.end() ? "" : found->second;
}

std::string TFakeNetwork::MacAddress(uint32_t address, int, const TWakeup*) {
    const auto found = Macs.find(address);
    return found == Macs.end() ? "" : found->second;
}

TPortAnswer TFakeNetwork::ProbeTcpPort(uint32_t address, uint16_t port, int, const TWakeup*) {
    {
        std::lock_guard lock(mutex_);
        probed_.emplace_back(address, port);
        mostProbes_ = std::max(mostProbes_, ++probesNow_);
    }
    PortGate.Pass();
    {
        std::lock_guard lock(mutex_);
        --probesNow_;
    }
    return OpenPorts.count({address, port}) ? TPortAnswer::Open : TPortAnswer::Closed;
}

}  // namespace hsweep::testing
