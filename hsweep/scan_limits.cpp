#include "scan_limits.h"

namespace hsweep {

std::string ScanSizeProblem(uint64_t count, const std::string& what) {
    if (count <= kMaxScanAddresses) return "";
    return what + " holds " + std::to_string(count) + " addresses; at most " +
           std::to_string(kMaxScanAddresses) + " (a /12) can be swept at once";
}

}  // namespace hsweep
