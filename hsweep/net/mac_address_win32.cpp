// Hardware addresses on Windows: SendARP answers from the system's neighbour table, or asks the
// link with an ARP request and waits for the answer. SendARP cannot be cut short, so it runs on
// a helper thread and the caller goes on at once when the scan's wake-up comes, or when the
// time-out asked for has passed (SendARP's own wait is the system's, about three seconds).
#include <windows.h>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "net/handle_wait_win32.h"
#include "net/host_info.h"
#include "net/send_arp_win32.h"

namespace hsweep::net {
namespace {

// One request handed to a helper thread; whoever lets go last frees it.
struct PendingArp {
    PendingArp() : done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~PendingArp() {
        if (done) CloseHandle(done);
    }
    std::mutex guard;
    std::string result;
    HANDLE done;
};

}  // namespace

std::string MacAddress(uint32_t addr, int timeout_ms, int wake) {
    // Loopback has no hardware address.
    if ((addr >> 24) == 127) return "";
    if (IsWoken(wake)) return "";
    auto pending = std::make_shared<PendingArp>();
    if (!pending->done) return SendArp(addr, 0);
    try {
        std::thread([pending, addr] {
            std::string found = SendArp(addr, 0);
            {
                std::lock_guard lock(pending->guard);
                pending->result = std::move(found);
            }
            SetEvent(pending->done);
        }).detach();
    } catch (const std::system_error&) {
        return SendArp(addr, 0);
    }
    if (WaitForObject(pending->done, Deadline(timeout_ms), wake) != WaitOutcome::Ready) return "";
    std::lock_guard lock(pending->guard);
    return pending->result;
}

}  // namespace hsweep::net
