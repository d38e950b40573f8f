// What the Windows resolver's answers must pass before they reach a cell. Windows platform
// files only.
#pragma once

#include <cstdint>
#include <string>

namespace hsweep::net {

// name, or "" when it holds a control byte (below 20h, or 7Fh) or a blank: a name server's
// answer is outside data, and the system's resolver on Windows passes such names through.
std::string UsableHostName(const std::string& name);

// One reverse lookup through getnameinfo, blocking; "" when the address has no usable name.
std::string BlockingReverseLookup(uint32_t addr);

}  // namespace hsweep::net
