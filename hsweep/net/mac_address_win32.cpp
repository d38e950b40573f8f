// Hardware addresses on Windows: SendARP answers from the system's neighbour table, or asks the
// link with an ARP request and waits for the answer. SendARP cannot be cut short, so it runs on
// a helper thread and the caller goes on at once when the scan's wake-up comes, or when the
// time-out asked for has passed (SendARP's own wait is the system's, about three seconds).
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which it needs.
#include <iphlpapi.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "net/handle_wait_win32.h"
#include "net/host_info.h"

namespace hsweep::net {
namespace {

std::string BlockingMacAddress(uint32_t addr) {
    ULONG bytes[2] = {0, 0};
    ULONG length = 6;
    if (SendARP(htonl(addr), 0, bytes, &length) != NO_ERROR || length != 6) return "";
    uint8_t mac[6];
    std::memcpy(mac, bytes, 6);
    // An all-zero answer is no hardware address.
    if (mac[0] == 0 && mac[1] == 0 && mac[2] == 0 && mac[3] == 0 && mac[4] == 0 && mac[5] == 0)
        return "";
    return FormatMac(mac);
}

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
    if (!pending->done) return BlockingMacAddress(addr);
    try {
        std::thread([pending, addr] {
            std::string found = BlockingMacAddress(addr);
            {
                std::lock_guard lock(pending->guard);
                pending->result = std::move(found);
            }
            SetEvent(pending->done);
        }).detach();
    } catch (const std::system_error&) {
        return BlockingMacAddress(addr);
    }
    if (WaitForObject(pending->done, Deadline(timeout_ms), wake) != WaitOutcome::Ready) return "";
    std::lock_guard lock(pending->guard);
    return pending->result;
}

}  // namespace hsweep::net
