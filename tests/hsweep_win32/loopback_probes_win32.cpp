#include "loopback_probes_win32.h"

// Sockets before windows.h, the IP Helper's types before its ICMP functions.
#include <winsock2.h>
//
#include <windows.h>
//
#include <iphlpapi.h>
//
#include <icmpapi.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hsweep::win32::test {
namespace {

class TSyncEcho : public TEchoProbe {
  public:
    explicit TSyncEcho(HANDLE service) : service_(service) {}
    ~TSyncEcho() override { IcmpCloseHandle(service_); }

    bool Ping(uint32_t address, int timeoutMs) override {
        char data[56];
        for (int i = 0; i < 56; ++i) data[i] = static_cast<char>(i);
        std::vector<unsigned char> reply(sizeof(ICMP_ECHO_REPLY) + sizeof(data) + 8 + 512);
        const IPAddr target = htonl(address);
        const DWORD replies = IcmpSendEcho(service_, target, data, sizeof(data), nullptr,
                                           reply.data(), static_cast<DWORD>(reply.size()),
                                           static_cast<DWORD>(std::max(timeoutMs, 1)));
        if (replies == 0) return false;
        ICMP_ECHO_REPLY first{};
        memcpy(&first, reply.data(), sizeof(first));
        return first.Status == IP_SUCCESS && first.Address == target;
    }

  private:
    HANDLE service_;
};

class TLoopbackProbes : public TNetProbes {
  public:
    TLoopbackProbes() : real_(MakeDefaultNetProbes()) {}
    std::unique_ptr<TEchoProbe> OpenEcho(std::string* error) override {
        const HANDLE service = IcmpCreateFile();
        if (service == INVALID_HANDLE_VALUE) {
            if (error) *error = "no ICMP echo service";
            return nullptr;
        }
        return std::make_unique<TSyncEcho>(service);
    }
    std::optional<uint32_t> ResolveName(const std::string& name, const TWakeup* stop) override {
        return real_->ResolveName(name, stop);
    }
    std::string ReverseLookup(uint32_t address, const TWakeup* stop) override {
        return real_->ReverseLookup(address, stop);
    }
    void ReverseLookups(const std::vector<uint32_t>& addresses, size_t inFlight,
                        const std::function<bool()>& stopped, const TWakeup* stop,
                        const std::function<void(size_t, const std::string&)>& found) override {
        real_->ReverseLookups(addresses, inFlight, stopped, stop, found);
    }
    std::string MacAddress(uint32_t address, int timeoutMs, const TWakeup* stop) override {
        return real_->MacAddress(address, timeoutMs, stop);
    }
    TPortAnswer ProbeTcpPort(uint32_t address, uint16_t port, int timeoutMs,
                             const TWakeup* stop) override {
        return real_->ProbeTcpPort(address, port, timeoutMs, stop);
    }
    std::vector<TAdapterAddress> LocalAddresses() override { return real_->LocalAddresses(); }

  private:
    std::unique_ptr<TNetProbes> real_;
};

}  // namespace

std::unique_ptr<TNetProbes> MakeLoopbackProbes() {
    return std::make_unique<TLoopbackProbes>();
}

}  // namespace hsweep::win32::test
