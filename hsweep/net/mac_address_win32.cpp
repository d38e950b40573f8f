// Hardware addresses on Windows: SendARP answers from the system's neighbour table, or asks the
// link with an ARP request and waits for the answer. SendARP cannot be cut short, so it runs on
// a thread of its own and the caller goes on at once when the scan's wake-up comes, or when the
// time-out asked for has passed (SendARP's own wait is the system's, about three seconds).
#include <windows.h>

#include <string>

#include "net/detached_work_win32.h"
#include "net/host_info.h"
#include "net/send_arp_win32.h"

namespace hsweep::net {

std::string MacAddress(uint32_t addr, int timeout_ms, int wake) {
    // Loopback has no hardware address.
    if ((addr >> 24) == 127) return "";
    return ResultUnlessWoken<std::string>([addr] { return SendArp(addr, 0); }, Deadline(timeout_ms),
                                          wake)
        .value_or("");
}

}  // namespace hsweep::net
