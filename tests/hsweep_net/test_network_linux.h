// Network namespaces that a test creates for itself, and a guard that moves the calling thread
// into one of them.
//
// The layout (addresses exist only inside these namespaces):
//
//   scanner namespace                         peer namespace
//   lo up (127.0.0.0/8)                       lo up, forwarding off
//   "hsv0" 10.201.0.1/24  <--- veth --->     "hsv1" 10.201.0.2/24 and 10.201.0.3/24
//   10.202.0.0/24 via 10.201.0.2 (the peer drops what it would have to forward: a range of
//   silent hosts)
//   10.203.0.0/24 via 10.201.0.2                                  10.203.0.7/32 on lo
//   (a live host that is not on the link, so no ARP request can reach it)
//
// 10.201.0.4 to 10.201.0.254 answer no ARP request. No route leads out of the scanner
// namespace, so nothing a test sends there can reach any other network.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hsweep::net::testing {

constexpr uint32_t Ipv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{c} << 8 | d;
}

constexpr uint32_t kScannerAddress = Ipv4(10, 201, 0, 1);
constexpr uint32_t kPeerAddress = Ipv4(10, 201, 0, 2);
constexpr uint32_t kPeerSecondAddress = Ipv4(10, 201, 0, 3);
constexpr uint32_t kNoArpAddress = Ipv4(10, 201, 0, 9);
constexpr uint32_t kSilentAddress = Ipv4(10, 202, 0, 5);
constexpr uint32_t kRoutedLiveAddress = Ipv4(10, 203, 0, 7);
constexpr const char* kPeerInterface = "hsv1";
constexpr const char* kScannerInterface = "hsv0";

// Runs a program (no shell) and returns its exit status, -1 when it could not run; its
// standard output goes to *output when given, input to its standard input.
int RunProgram(const std::vector<std::string>& argv, std::string* output = nullptr,
               const std::string& input = "");

// A program started and not yet waited for.
struct RunningProgram {
    int pid = -1;
    int output = -1;  // read end of its standard output
};
RunningProgram StartProgram(const std::vector<std::string>& argv, const std::string& input = "");
// Reads the rest of its output, waits for it; its exit status, -1 when it did not exit.
int FinishProgram(RunningProgram& program, std::string* output = nullptr);

// Runs `ip args...`; true on exit status 0.
bool Ip(const std::vector<std::string>& args, std::string* output = nullptr);

class TestNetwork {
  public:
    // nullptr and the reason when namespaces cannot be made here (not root, no support).
    static std::unique_ptr<TestNetwork> Create(std::string* why);
    ~TestNetwork();
    TestNetwork(const TestNetwork&) = delete;
    TestNetwork& operator=(const TestNetwork&) = delete;

    const std::string& scanner() const { return scanner_; }
    const std::string& peer() const { return peer_; }

    // Writes /etc/netns/<scanner>/<name>: programs started by `ip netns exec` in the scanner
    // namespace see it as /etc/<name> (hosts, resolv.conf, nsswitch.conf), so their name
    // lookups stay inside. Removed with the network.
    bool WriteScannerEtc(const std::string& name, const std::string& text);

    // The hardware address of each end of the veth pair, as the kernel reports it.
    std::string PeerMac() const { return InterfaceMac(peer_, kPeerInterface); }
    std::string ScannerMac() const { return InterfaceMac(scanner_, kScannerInterface); }

  private:
    TestNetwork(std::string scanner, std::string peer)
        : scanner_(std::move(scanner)), peer_(std::move(peer)) {}
    bool Build();
    static std::string InterfaceMac(const std::string& netns, const char* interface);

    std::string scanner_;
    std::string peer_;
};

// Moves the calling thread into a named namespace for its lifetime and back afterwards.
// Sockets opened meanwhile stay in that namespace after the guard ends.
class ScopedNetns {
  public:
    explicit ScopedNetns(const std::string& name);
    ~ScopedNetns();
    ScopedNetns(const ScopedNetns&) = delete;
    ScopedNetns& operator=(const ScopedNetns&) = delete;
    bool ok() const { return entered_; }

  private:
    int home_ = -1;
    bool entered_ = false;
};

bool IsRoot();

}  // namespace hsweep::net::testing
