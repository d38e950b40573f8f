// ICMP echo on Windows through IP Helper's echo service. The service matches replies to
// requests itself, so every Ping sends its own request. The request is made synchronously on a
// thread of its own, and the caller waits for its answer together with the scan's wake-up:
// a stop ends the wait at once, and the request finishes alone, owning its buffers and a share
// of the service's handle. (The service's own asynchronous form, an event given to IcmpSendEcho2,
// failed with "invalid parameter" and crashed wine's IP Helper when many requests were out at
// once; the synchronous form is the one that every system implements well.)
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which they need.
#include <iphlpapi.h>
// After IP Helper's header, which it needs.
#include <icmpapi.h>

#include <memory>

#include "net/detached_work_win32.h"
#include "net/icmp_echo.h"
#include "system_message_win32.h"

namespace hsweep::net {
namespace {

// A reply holds its header, the echoed data and room for an ICMP error's quoted packet.
constexpr DWORD kReplyBytes = sizeof(ICMP_ECHO_REPLY) + IcmpEcho::kDataBytes + 8 + 512;
// How long past its own time-out the caller waits for a request before it gives up on it.
constexpr int kLateMs = 2000;

// Sends one request and waits for its reply or time-out; true when target answered.
bool Exchange(HANDLE service, IPAddr target, DWORD timeoutMs) {
    unsigned char data[IcmpEcho::kDataBytes];
    for (int i = 0; i < IcmpEcho::kDataBytes; ++i) data[i] = static_cast<unsigned char>(i);
    alignas(8) unsigned char reply[kReplyBytes] = {};
    IP_OPTION_INFORMATION options{};
    options.Ttl = IcmpEcho::kTimeToLive;
    const DWORD replies =
        IcmpSendEcho2(service, nullptr, nullptr, nullptr, target, data, IcmpEcho::kDataBytes,
                      &options, reply, kReplyBytes, timeoutMs);
    if (replies == 0) return false;
    const auto* answer = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply);
    return answer->Status == IP_SUCCESS && answer->Address == target;
}

class TIcmpServiceEcho : public IcmpEcho {
  public:
    explicit TIcmpServiceEcho(HANDLE service)
        : service_(service, [](HANDLE handle) { IcmpCloseHandle(handle); }) {}

    bool Ping(uint32_t addr_host_order, int timeout_ms) override {
        // The service's smallest time-out is 1 ms; 0 asks for what is already there.
        const DWORD timeoutMs = static_cast<DWORD>(timeout_ms > 0 ? timeout_ms : 1);
        const IPAddr target = htonl(addr_host_order);
        return ResultUnlessWoken<bool>(
                   [service = service_, target, timeoutMs] {
                       return Exchange(service.get(), target, timeoutMs);
                   },
                   Deadline(static_cast<int>(timeoutMs) + kLateMs), wake_)
            .value_or(false);
    }

    void WakeOn(int descriptor) override { wake_ = descriptor; }

    bool IsRaw() const override { return false; }

  private:
    // Shared with the requests still out: closed when the last of them and the instance are gone.
    const std::shared_ptr<void> service_;
    int wake_ = -1;
};

}  // namespace

std::unique_ptr<IcmpEcho> IcmpEcho::Open(std::string* error) {
    const HANDLE service = IcmpCreateFile();
    if (service == INVALID_HANDLE_VALUE) {
        if (error) {
            *error = "Cannot open the ICMP echo service: " + SystemMessage(GetLastError());
        }
        return nullptr;
    }
    return std::make_unique<TIcmpServiceEcho>(service);
}

}  // namespace hsweep::net
