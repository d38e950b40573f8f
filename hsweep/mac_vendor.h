// MAC vendors from the IEEE registry of assigned address blocks, as Debian's ieee-data
// installs it (CSV files with the columns Registry, Assignment, Organization Name,
// Organization Address). Assignments are 24-bit (MA-L, "oui.csv"), 28-bit (MA-M, "mam.csv")
// or 36-bit (MA-S, "oui36.csv") prefixes; a lookup takes the longest prefix that matches.
// Read once, then read-only: lookups are safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace hsweep {

// Where ieee-data puts its registry files.
inline constexpr const char* kIeeeDataFolder = "/usr/share/ieee-data/";

class TMacVendors {
  public:
    // The registry files that are installed; empty (every lookup "") when none is.
    static TMacVendors LoadInstalled();

    // Adds the assignments of one CSV file; false when it cannot be read (nothing added).
    // Lines that are not assignments (the heading, damaged lines) are skipped.
    bool Load(const std::string& path);

    // The organization of "xx:xx:xx:xx:xx:xx" (also with "-" between, any case); "" when the
    // text is no MAC address or its prefix is not assigned.
    std::string Lookup(const std::string& mac) const;

    size_t Count() const;

  private:
    // Per prefix length in hexadecimal digits (6, 7, 9): prefix value -> organization.
    std::unordered_map<uint64_t, std::string> byLength_[3];
};

}  // namespace hsweep
