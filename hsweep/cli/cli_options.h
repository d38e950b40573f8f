// The command line of hsweep-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options_setting.h"

namespace hsweep::cli {

enum class TOutputFormat { Table, Csv, Json };

// Exit statuses, as --help and README list them.
inline constexpr int kExitSomeAlive = 0;     // at least one host answered
inline constexpr int kExitNoneAlive = 1;     // the scan ran and no host answered
inline constexpr int kExitBadArguments = 2;  // bad arguments, a target or list beyond the limits
inline constexpr int kExitRuntimeError = 3;  // no permission, a file that cannot be read or written

inline constexpr int kDefaultInfoWorkers = 16;
inline constexpr int kDefaultPortWorkers = 1;

struct TCliOptions {
    std::vector<std::string> Targets;      // addresses, CIDR blocks, last-octet ranges, names
    std::vector<std::string> TargetFiles;  // -f FILE (or "-": standard input)
    std::string ListFile;                  // list mode: --list FILE
    std::string ExportFile;
    std::string SaveListFile;
    std::string ConfigFile;  // --config FILE instead of the per-user "options.ini"
    std::string OuiFile;     // --oui FILE instead of the installed OUI registry
    TOutputFormat Format = TOutputFormat::Table;
    bool Help = false;
    bool Version = false;
    bool AliveOnly = false;  // --alive: print only the hosts that answered

    // Overrides of the settings, applied over "options.ini"; the last of --x / --no-x wins.
    std::optional<int> Threads;
    std::optional<int> Timeout;
    std::optional<std::string> Ports;
    std::optional<bool> ScanPorts;
    std::optional<int> PortTimeout;
    std::optional<bool> OnlyIp;
    std::optional<bool> HideDead;
    std::optional<bool> Arp;
    int InfoWorkers = kDefaultInfoWorkers;
    int PortWorkers = kDefaultPortWorkers;

    void ApplyTo(TOptionsSetting& settings) const;
};

// Parses argv; nullopt and a message in *error for bad arguments. Target texts are checked
// for their form here; names are resolved and files read later (ResolveTargets).
std::optional<TCliOptions> ParseCommandLine(int argc, char** argv, std::string* error);

// The text of --help and of --version.
std::string UsageText();
std::string VersionText();

}  // namespace hsweep::cli
