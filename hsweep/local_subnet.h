// Which of this computer's addresses belongs to the network of the range being scanned.
#pragma once

#include <string>
#include <vector>

#include "net_probes.h"

namespace hsweep {

// The subnet mask texts of the first adapter's addresses, each followed by CR.
std::string GetAdapterMask(const std::vector<TAdapterAddress>& adapters);

// True when a and b agree in every octet under the mask (the first of maskText, read up to
// its first CR). Texts that are not dotted addresses never match.
bool IsSameSubnet(const std::string& a, const std::string& b, const std::string& maskText);

// The address of the list that shares a subnet with rangeStart, else the last one; "" when the
// list is empty.
std::string PickLocalAddress(const std::vector<TAdapterAddress>& adapters,
                             const std::string& rangeStart);

}  // namespace hsweep
