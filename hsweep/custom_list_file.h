// Custom IP lists (".lst"): an INI file with section "IP List", key "Count" and keys "1".."N".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host_list.h"
#include "scan_limits.h"

namespace hsweep {

// Writes Count and keys 1..N with the rows' addresses into the file, replacing those keys and
// keeping every other line (keys of an older, longer list stay behind, bounded by Count).
// EFileError when the file cannot be written; the file is then unchanged.
void SaveCustomList(const THostList& list, const std::string& path);

// No address or host name is longer (a host name has at most 253 characters, 254 with its
// final dot).
inline constexpr size_t kMaxListEntryLength = 255;

// The addresses of the list in order: Count entries, "0.0.0.0" for a missing key. nullopt when
// the file has no section "IP List" or no usable Count (0, missing or not a number): nothing
// is to be loaded. EFileError when the file cannot be read, ELimitError (a kind of EFileError)
// when its Count is beyond kMaxScanAddresses (a damaged Count would otherwise make millions of
// rows of "0.0.0.0") or when an entry is longer than kMaxListEntryLength; the message names
// the entry's line.
std::optional<std::vector<std::string>> LoadCustomList(const std::string& path);

// "name.lst" stays, anything else gets the extension appended ("a.LST" -> "a.LST.lst").
std::string WithExtension(const std::string& path, const std::string& extension);

}  // namespace hsweep
