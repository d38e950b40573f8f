// Forward lookup of a host name typed into a custom list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hsweep {

// The first IPv4 address of the name (host order), nullopt when it does not resolve.
std::optional<uint32_t> ResolveIPv4(const std::string& name);

}  // namespace hsweep
