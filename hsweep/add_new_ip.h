// The checks of the "Add New IP" dialog over the result list.
#pragma once

#include <string>

#include "host_list.h"

namespace hsweep {

enum class TNewAddressCheck {
    Accept,     // the dialog closes and the row is appended
    Ignore,     // "0.0.0.0": nothing happens, the dialog stays open
    Duplicate,  // "This IP address already exists in the list." and the dialog stays open
};

inline constexpr const char* kDuplicateAddressText = "This IP address already exists in the list.";

TNewAddressCheck CheckNewAddress(const THostList& list, const std::string& address);

// The dialog's preset: the address added last, else the range's start field.
std::string NewAddressPreset(const std::string& lastAdded, const std::string& rangeStart);

// Appends the accepted address as a dead row with empty cells and remembers it in lastAdded.
void AddNewAddress(THostList& list, const std::string& address, std::string& lastAdded);

}  // namespace hsweep
