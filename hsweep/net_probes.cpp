#include "net_probes.h"

#include <algorithm>
#include <atomic>

#include "run_together.h"

namespace hsweep {

std::unique_ptr<TArpProbe> TNetProbes::OpenArp(std::string* error) {
    *error = "ARP discovery is not available on this system; hosts are found by ping only";
    return nullptr;
}

void TNetProbes::ReverseLookups(const std::vector<uint32_t>& addresses, size_t inFlight,
                                const std::function<bool()>& stopped, const TWakeup* stop,
                                const std::function<void(size_t, const std::string&)>& found) {
    std::atomic<size_t> next{0};
    const auto look = [&] {
        for (size_t i = next++; i < addresses.size() && !stopped(); i = next++) {
            found(i, ReverseLookup(addresses[i], stop));
        }
    };
    RunTogether(std::clamp<size_t>(inFlight, 1, std::max<size_t>(addresses.size(), 1)), look);
}

}  // namespace hsweep
