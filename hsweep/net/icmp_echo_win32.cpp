// ICMP echo on Windows through IP Helper's echo service. The service matches replies to
// requests itself, so every Ping sends its own request (IcmpSendEcho2) with an event of its
// own, and waits for that event together with the scan's wake-up: a stop ends the wait at
// once. A request that is left behind keeps its reply buffer until the service is done with
// it; the instance's last owner hands those to one thread that frees them once they complete.
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which they need.
#include <iphlpapi.h>
// After IP Helper's header, which it needs.
#include <icmpapi.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "net/handle_wait_win32.h"
#include "net/icmp_echo.h"

namespace hsweep::net {
namespace {

// A reply holds its header, the echoed data and room for an ICMP error's quoted packet; the
// service needs some more for its own bookkeeping on asynchronous requests.
constexpr DWORD kReplyBytes = sizeof(ICMP_ECHO_REPLY) + IcmpEcho::kDataBytes + 8 + 512;
// How long past its own time-out a request may stay out before its buffer is let go anyway.
constexpr DWORD kLateMs = 30'000;

// One request: what the service writes into until it signals done.
struct TEchoRequest {
    TEchoRequest() : done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~TEchoRequest() {
        if (done) CloseHandle(done);
    }
    TEchoRequest(const TEchoRequest&) = delete;
    TEchoRequest& operator=(const TEchoRequest&) = delete;
    HANDLE done;
    DWORD timeoutMs = 0;
    unsigned char data[IcmpEcho::kDataBytes] = {};
    alignas(8) unsigned char reply[kReplyBytes] = {};
};

std::string SystemMessage(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 && text ? std::string(text, length) : "";
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' ')) {
        message.pop_back();
    }
    return message.empty() ? "system error " + std::to_string(error) : message;
}

class TIcmpServiceEcho : public IcmpEcho {
  public:
    explicit TIcmpServiceEcho(HANDLE service) : service_(service) {}

    ~TIcmpServiceEcho() override {
        std::vector<std::unique_ptr<TEchoRequest>> left;
        {
            std::lock_guard lock(guard_);
            left.swap(abandoned_);
        }
        if (left.empty()) {
            IcmpCloseHandle(service_);
            return;
        }
        // The service may still write into these buffers: they go only once it has finished.
        auto freeLater = [service = service_, requests = std::move(left)]() mutable {
            for (auto& request : requests) {
                WaitForSingleObject(request->done, request->timeoutMs + kLateMs);
            }
            IcmpCloseHandle(service);
        };
        try {
            std::thread(std::move(freeLater)).detach();
        } catch (const std::system_error&) {
            // No thread: better a short wait here than a buffer freed under the service.
            freeLater();
        }
    }

    bool Ping(uint32_t addr_host_order, int timeout_ms) override {
        if (IsWoken(wake_)) return false;
        auto request = std::make_unique<TEchoRequest>();
        if (!request->done) return false;
        for (int i = 0; i < kDataBytes; ++i) request->data[i] = static_cast<unsigned char>(i);
        // The service's smallest time-out is 1 ms; 0 asks for what is already there.
        request->timeoutMs = static_cast<DWORD>(timeout_ms > 0 ? timeout_ms : 1);
        IP_OPTION_INFORMATION options{};
        options.Ttl = kTimeToLive;
        const IPAddr target = htonl(addr_host_order);
        const DWORD sent =
            IcmpSendEcho2(service_, request->done, nullptr, nullptr, target, request->data,
                          kDataBytes, &options, request->reply, kReplyBytes, request->timeoutMs);
        if (sent == 0 && GetLastError() != ERROR_IO_PENDING) return false;
        if (sent == 0) {
            // Pending: the service signals the event when the reply or its time-out came.
            const WaitOutcome outcome = WaitForObject(
                request->done, Deadline(static_cast<int>(request->timeoutMs) + 2000), wake_);
            if (outcome != WaitOutcome::Ready) {
                std::lock_guard lock(guard_);
                abandoned_.push_back(std::move(request));
                return false;
            }
        }
        if (IcmpParseReplies(request->reply, kReplyBytes) == 0) return false;
        const auto* reply = reinterpret_cast<const ICMP_ECHO_REPLY*>(request->reply);
        return reply->Status == IP_SUCCESS && reply->Address == target;
    }

    void WakeOn(int descriptor) override { wake_ = descriptor; }

    bool IsRaw() const override { return false; }

  private:
    const HANDLE service_;
    int wake_ = -1;
    std::mutex guard_;
    std::vector<std::unique_ptr<TEchoRequest>> abandoned_;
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
