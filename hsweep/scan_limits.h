// How many addresses one scan may hold. Every address of a range or a list becomes a row, and
// the machine must hold the rows, their snapshot and the output at once: past this limit a
// range or a list is refused before anything is made.
#pragma once

#include <cstdint>
#include <string>

#include "ini_file.h"

namespace hsweep {

// 1,048,576 addresses: a /12, or a custom list of as many entries.
inline constexpr uint64_t kMaxScanAddresses = uint64_t{1} << 20;

// A refused list file; the text says how large it is and what the limit is. A kind of file
// error, so that whoever reports unreadable lists reports this one too.
class ELimitError : public EFileError {
  public:
    using EFileError::EFileError;
};

// "" when a scan of count addresses is allowed, else the message for the user; what names the
// range or list ("the range 10.0.0.0 - 10.255.255.255").
std::string ScanSizeProblem(uint64_t count, const std::string& what);

}  // namespace hsweep
