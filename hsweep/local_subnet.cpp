#include "local_subnet.h"

#include "ip_helpers.h"

namespace hsweep {

std::string GetAdapterMask(const std::vector<TAdapterAddress>& adapters) {
    std::string masks;
    for (const auto& adapter : adapters) {
        if (adapter.Interface != adapters.front().Interface) continue;
        masks += NumToIPStr(adapter.Mask) + "\r";
    }
    return masks;
}

bool IsSameSubnet(const std::string& a, const std::string& b, const std::string& maskText) {
    const auto mask = ParseDottedAddress(maskText.substr(0, maskText.find('\r')));
    const auto first = ParseDottedAddress(a);
    const auto second = ParseDottedAddress(b);
    if (!mask || !first || !second) return false;
    return (*first & *mask) == (*second & *mask);
}

std::string PickLocalAddress(const std::vector<TAdapterAddress>& adapters,
                             const std::string& rangeStart) {
    const std::string mask = GetAdapterMask(adapters);
    std::string candidate;
    for (const auto& adapter : adapters) {
        candidate = NumToIPStr(adapter.Address);
        if (IsSameSubnet(candidate, rangeStart, mask)) return candidate;
    }
    return candidate;
}

}  // namespace hsweep
