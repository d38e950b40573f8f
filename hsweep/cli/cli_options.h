// The command line of hsweep-cli.
#pragma once

#include <optional>
#include <string>

#include "options_setting.h"

namespace hsweep::cli {

enum class TOutputFormat { Table, Csv, Json };

struct TCliOptions {
    std::string Start;  // range mode: START and END (END defaults to START)
    std::string End;
    std::string ListFile;  // list mode: --list FILE
    std::string ExportFile;
    std::string SaveListFile;
    std::string ConfigFile;  // --config FILE instead of the per-user "options.ini"
    TOutputFormat Format = TOutputFormat::Table;
    bool Help = false;

    // Overrides of the settings, applied over "options.ini".
    std::optional<int> Threads;
    std::optional<int> Timeout;
    std::optional<std::string> Ports;
    std::optional<int> PortTimeout;
    bool OnlyIp = false;
    bool HideDead = false;

    void ApplyTo(TOptionsSetting& settings) const;
};

// Ranges beyond this many addresses are refused: every address of a range gets a row.
inline constexpr uint64_t kMaxRangeAddresses = uint64_t{1} << 24;

// Parses argv; nullopt and a message in *error for bad arguments.
std::optional<TCliOptions> ParseCommandLine(int argc, char** argv, std::string* error);

// The text of --help.
std::string UsageText();

}  // namespace hsweep::cli
