// ICMP echo on Windows through IP Helper's echo service. The service matches replies to
// requests itself, so every Ping sends its own request. The request is made synchronously on a
// helper thread, and the caller waits for the helper's event together with the scan's wake-up:
// a stop ends the wait at once, and the helper finishes alone, owning its buffers and a share of
// the service's handle. (The service's own asynchronous form, an event given to IcmpSendEcho2,
// failed with "invalid parameter" and crashed wine's IP Helper when many requests were out at
// once; the synchronous form is the one that every system implements well.)
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which they need.
#include <iphlpapi.h>
// After IP Helper's header, which it needs.
#include <icmpapi.h>

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "net/handle_wait_win32.h"
#include "net/icmp_echo.h"
#include "system_message_win32.h"

namespace hsweep::net {
namespace {

// A reply holds its header, the echoed data and room for an ICMP error's quoted packet.
constexpr DWORD kReplyBytes = sizeof(ICMP_ECHO_REPLY) + IcmpEcho::kDataBytes + 8 + 512;
// How long past its own time-out the caller waits for a helper before it gives up on it.
constexpr int kLateMs = 2000;

// One request, shared by the caller and its helper thread; the last one to let go frees it.
struct TEchoRequest {
    TEchoRequest() : done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~TEchoRequest() {
        if (done) CloseHandle(done);
    }
    TEchoRequest(const TEchoRequest&) = delete;
    TEchoRequest& operator=(const TEchoRequest&) = delete;
    HANDLE done;
    std::atomic<bool> answered{false};
    unsigned char data[IcmpEcho::kDataBytes] = {};
    alignas(8) unsigned char reply[kReplyBytes] = {};
};

// Sends the request and waits for its reply or time-out; true when target answered.
bool Exchange(HANDLE service, TEchoRequest& request, IPAddr target, DWORD timeoutMs) {
    IP_OPTION_INFORMATION options{};
    options.Ttl = IcmpEcho::kTimeToLive;
    const DWORD replies =
        IcmpSendEcho2(service, nullptr, nullptr, nullptr, target, request.data,
                      IcmpEcho::kDataBytes, &options, request.reply, kReplyBytes, timeoutMs);
    if (replies == 0) return false;
    const auto* reply = reinterpret_cast<const ICMP_ECHO_REPLY*>(request.reply);
    return reply->Status == IP_SUCCESS && reply->Address == target;
}

class TIcmpServiceEcho : public IcmpEcho {
  public:
    explicit TIcmpServiceEcho(HANDLE service)
        : service_(service, [](HANDLE handle) { IcmpCloseHandle(handle); }) {}

    bool Ping(uint32_t addr_host_order, int timeout_ms) override {
        if (IsWoken(wake_)) return false;
        auto request = std::make_shared<TEchoRequest>();
        if (!request->done) return false;
        for (int i = 0; i < kDataBytes; ++i) request->data[i] = static_cast<unsigned char>(i);
        // The service's smallest time-out is 1 ms; 0 asks for what is already there.
        const DWORD timeoutMs = static_cast<DWORD>(timeout_ms > 0 ? timeout_ms : 1);
        const IPAddr target = htonl(addr_host_order);
        try {
            std::thread([service = service_, request, target, timeoutMs] {
                request->answered = Exchange(service.get(), *request, target, timeoutMs);
                SetEvent(request->done);
            }).detach();
        } catch (const std::system_error&) {
            // No thread: the exchange runs here, and only its own time-out ends it.
            return Exchange(service_.get(), *request, target, timeoutMs);
        }
        const Deadline deadline(static_cast<int>(timeoutMs) + kLateMs);
        if (WaitForObject(request->done, deadline, wake_) != WaitOutcome::Ready) return false;
        return request->answered;
    }

    void WakeOn(int descriptor) override { wake_ = descriptor; }

    bool IsRaw() const override { return false; }

  private:
    // Shared with the helpers still out: closed when the last of them and the instance are gone.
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
