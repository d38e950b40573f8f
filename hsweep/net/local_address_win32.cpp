// This computer's IPv4 addresses on Windows, from IP Helper's adapter list.
// First: the Windows headers define "interface" as a macro, which the field's name must not meet.
#include "net/local_address.h"

#include "net/adapters_win32.h"

namespace hsweep::net {

std::vector<LocalAddress> LocalAddresses() {
    std::vector<LocalAddress> found;
    for (const AdapterAddress& adapter : AdapterAddresses()) {
        found.push_back({adapter.addr, adapter.mask, adapter.name});
    }
    return found;
}

}  // namespace hsweep::net
