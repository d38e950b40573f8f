// ARP discovery on Windows through IP Helper's SendARP: one call per address, from this
// computer's address on the address's subnet. SendARP blocks until the answer comes or the
// system gives up (about three seconds for a silent address) and cannot be cut short, so the
// calls run on caller threads of their own: Ask queues a request, the next free caller makes
// the call, and Answer waits for its result, bounded by the time-out and the scan's wake-up.
//
// Stop: once the wake-up is signalled, waits in Answer end at once, Ask refuses, and queued
// requests are dropped without a call. Callers still inside SendARP then finish alone (they
// own a share of the queue) and end; nothing waits for them.
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which it needs.
#include <iphlpapi.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "net/adapters_win32.h"
#include "net/arp_discovery.h"
#include "net/handle_wait_win32.h"
#include "net/host_info.h"
#include "net/send_arp_win32.h"
#include "system_message_win32.h"

namespace hsweep::net {
namespace {

// Most SendARP calls out at once. A call for a silent address outlives the sweep's wait for it,
// so a worker may ask again while its last call still runs; beyond this many, requests wait
// for a free caller (and go unanswered when their time-out passes first).
constexpr size_t kMostCallers = 256;
// Callers need little stack; a 32-bit process has room for all of them with this much.
constexpr DWORD kCallerStackBytes = 128 * 1024;

struct Subnet {
    uint32_t network = 0;
    uint32_t mask = 0;
    uint32_t own = 0;  // this computer's address on it, the sender of its requests
};

struct Request {
    Request(uint32_t addr, uint32_t own)
        : addr(addr), own(own), answered(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Request() {
        if (answered) CloseHandle(answered);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    const uint32_t addr;
    const uint32_t own;
    const HANDLE answered;  // manual-reset: set once the call returned
    // Under the queue's guard:
    int waiters = 0;  // Asks not yet matched by an Answer; 0: nobody wants the result
    std::string mac;
};

// What the instance and its callers share; the last one to let go frees it.
struct Queue {
    std::mutex guard;
    std::condition_variable work;
    std::deque<std::shared_ptr<Request>> waiting;
    std::unordered_map<uint32_t, std::shared_ptr<Request>> asked;
    size_t callers = 0;
    size_t idle = 0;
    bool closed = false;
    int wake = -1;
};

void Call(const std::shared_ptr<Queue>& queue) {
    for (;;) {
        std::shared_ptr<Request> request;
        int wake;
        {
            std::unique_lock lock(queue->guard);
            ++queue->idle;
            queue->work.wait(lock, [&] { return queue->closed || !queue->waiting.empty(); });
            --queue->idle;
            if (queue->closed) {
                --queue->callers;
                return;
            }
            request = std::move(queue->waiting.front());
            queue->waiting.pop_front();
            // Answered elsewhere already (timed out, stopped): no call for nobody.
            if (request->waiters == 0) continue;
            wake = queue->wake;
        }
        std::string mac = IsWoken(wake) ? "" : SendArp(request->addr, request->own);
        {
            std::lock_guard lock(queue->guard);
            request->mac = std::move(mac);
        }
        SetEvent(request->answered);
    }
}

DWORD WINAPI CallerThread(void* parameter) {
    std::unique_ptr<std::shared_ptr<Queue>> queue(static_cast<std::shared_ptr<Queue>*>(parameter));
    Call(*queue);
    return 0;
}

class WindowsArpDiscovery final : public ArpDiscovery {
  public:
    explicit WindowsArpDiscovery(std::vector<Subnet> subnets)
        : subnets_(std::move(subnets)), queue_(std::make_shared<Queue>()) {}

    ~WindowsArpDiscovery() override {
        {
            std::lock_guard lock(queue_->guard);
            queue_->closed = true;
            queue_->waiting.clear();
        }
        queue_->work.notify_all();
    }

    bool Covers(uint32_t addr) const override { return SubnetOf(addr) != nullptr; }

    bool Ask(uint32_t addr) override {
        const Subnet* subnet = SubnetOf(addr);
        // This computer's own address answers its ping; nobody on the link answers for it.
        if (!subnet || addr == subnet->own) return false;
        std::lock_guard lock(queue_->guard);
        if (queue_->closed || IsWoken(queue_->wake)) return false;
        std::shared_ptr<Request>& request = queue_->asked[addr];
        if (!request) {
            // The same address asked twice at once shares one call.
            request = std::make_shared<Request>(addr, subnet->own);
            if (!request->answered || !Enqueue(request)) {
                queue_->asked.erase(addr);
                return false;
            }
        }
        ++request->waiters;
        return true;
    }

    std::string Answer(uint32_t addr, int timeout_ms) override {
        std::shared_ptr<Request> request;
        int wake;
        {
            std::lock_guard lock(queue_->guard);
            const auto found = queue_->asked.find(addr);
            if (found == queue_->asked.end()) return "";
            request = found->second;
            wake = queue_->wake;
        }
        WaitForObject(request->answered, Deadline(timeout_ms), wake);
        std::lock_guard lock(queue_->guard);
        std::string mac = request->mac;
        if (--request->waiters <= 0) {
            const auto found = queue_->asked.find(addr);
            if (found != queue_->asked.end() && found->second == request)
                queue_->asked.erase(found);
        }
        return mac;
    }

    void WakeOn(int descriptor) override {
        std::lock_guard lock(queue_->guard);
        queue_->wake = descriptor;
    }

  private:
    const Subnet* SubnetOf(uint32_t addr) const {
        for (const Subnet& subnet : subnets_) {
            if ((addr & subnet.mask) == subnet.network) return &subnet;
        }
        return nullptr;
    }

    // Called with the guard held. False when no caller can take the request.
    bool Enqueue(const std::shared_ptr<Request>& request) {
        queue_->waiting.push_back(request);
        if (queue_->waiting.size() > queue_->idle && queue_->callers < kMostCallers) {
            auto* share = new std::shared_ptr<Queue>(queue_);
            const HANDLE thread = CreateThread(nullptr, kCallerStackBytes, CallerThread, share,
                                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
            if (thread) {
                CloseHandle(thread);
                ++queue_->callers;
            } else {
                delete share;
            }
        }
        if (queue_->callers == 0) {
            queue_->waiting.pop_back();
            return false;
        }
        queue_->work.notify_one();
        return true;
    }

    const std::vector<Subnet> subnets_;
    const std::shared_ptr<Queue> queue_;
};

}  // namespace

std::unique_ptr<ArpDiscovery> ArpDiscovery::Open(std::string* error) {
    unsigned long failure = 0;
    const std::vector<AdapterAddress> adapters = AdapterAddresses(&failure);
    if (failure != 0) {
        *error = "Cannot read this computer's network adapters for ARP discovery: " +
                 SystemMessage(failure) + "; hosts are found by ping only";
        return nullptr;
    }
    std::vector<Subnet> subnets;
    for (const AdapterAddress& adapter : adapters) {
        if (!adapter.speaks_arp) continue;
        subnets.push_back({adapter.addr & adapter.mask, adapter.mask, adapter.addr});
    }
    return std::make_unique<WindowsArpDiscovery>(std::move(subnets));
}

}  // namespace hsweep::net
