#include "add_new_ip.h"

namespace hsweep {

TNewAddressCheck CheckNewAddress(const THostList& list, const std::string& address) {
    if (address == "0.0.0.0") return TNewAddressCheck::Ignore;
    if (list.FindFirst(address)) return TNewAddressCheck::Duplicate;
    return TNewAddressCheck::Accept;
}

std::string NewAddressPreset(const std::string& lastAdded, const std::string& rangeStart) {
    return lastAdded != "0.0.0.0" ? lastAdded : rangeStart;
}

void AddNewAddress(THostList& list, const std::string& address, std::string& lastAdded) {
    list.Append(address);
    lastAdded = address;
}

}  // namespace hsweep
