// What hsweep-cli prints on standard output when the scan has ended.
//
// --json prints one object, rows in list order (after the ping phase: address order), and
// scripts (bench/sweep, the network tests) rely on this shape staying as it is:
//   {"start":"127.0.0.1","end":"127.0.0.9",   range texts as given; in list mode the settings'
//                                            FirstIP/EndIP, as the window's fields would read
//    "list":null,                            the --list file name, or null
//    "stopped":false,                        true when Ctrl+C stopped the scan
//    "elapsed_ms":1234,                      from the start of the scan to its end
//    "count":9,"alive":2,                    rows, and rows whose host answered
//    "rows":[{"ip":"127.0.0.1","alive":true,"workgroup_name":"N/A","host_name":"localhost",
//             "user":"N/A","mac_address":"N/A","port":"22,80","vendor":""}, ...]}
// One row per line; all values but "alive", "stopped", counts and times are strings.
// "vendor" is the organization the MAC address is assigned to, "" when unknown.
// --csv prints the header "ip,alive,workgroup_name,host_name,user,mac_address,port,vendor"
// and one line per row ("alive" is 1 or 0), quoted where needed. Without either, the
// fixed-width table of the text export (header and rows) is printed; --alive without either
// prints the addresses alone, one per line. With --alive "count" is the number of rows
// printed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_options.h"
#include "host_list.h"
#include "mac_vendor.h"

namespace hsweep::cli {

struct TRunSummary {
    std::string Start;
    std::string End;
    std::string ListFile;  // "" in range mode
    bool Stopped = false;
    int64_t ElapsedMs = 0;
};

// Writes the rows of list (with aliveOnly, those that answered) to out in the format;
// false when out could not take them.
bool WriteResults(std::FILE* out, TOutputFormat format, bool aliveOnly, const THostList& list,
                  const TRunSummary& summary, const TMacVendors& vendors);

}  // namespace hsweep::cli
