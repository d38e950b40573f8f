#include "cli_options.h"

#include <charconv>
#include <vector>

#include "ip_helpers.h"

namespace hsweep::cli {
namespace {

std::optional<int> ReadNumber(const std::string& text, int low, int high) {
    int value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || next != text.data() + text.size() || text.empty() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

struct TParser {
    TCliOptions options;
    std::vector<std::string> positional;
    std::string error;

    bool Number(const std::string& name, const std::string& value, int low, int high,
                std::optional<int>& field) {
        field = ReadNumber(value, low, high);
        if (!field) {
            error = name + " wants a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not '" + value + "'";
        }
        return field.has_value();
    }

    bool Text(const std::string& name, const std::string& value, std::string& field) {
        if (value.empty()) {
            error = name + " wants a file name";
            return false;
        }
        field = value;
        return true;
    }

    // Options that take a value; false with error set when the value is bad.
    bool WithValue(const std::string& name, const std::string& value) {
        if (name == "--threads") return Number(name, value, 1, 1024, options.Threads);
        if (name == "--timeout") return Number(name, value, 0, 60000, options.Timeout);
        if (name == "--port-timeout") return Number(name, value, 0, 60000, options.PortTimeout);
        if (name == "--ports") {
            options.Ports = value;
            return true;
        }
        if (name == "--list") return Text(name, value, options.ListFile);
        if (name == "--export") return Text(name, value, options.ExportFile);
        if (name == "--save-list") return Text(name, value, options.SaveListFile);
        if (name == "--config") return Text(name, value, options.ConfigFile);
        error = "unknown option " + name;
        return false;
    }

    bool Flag(const std::string& name) {
        if (name == "--help" || name == "-h") {
            options.Help = true;
        } else if (name == "--only-ip") {
            options.OnlyIp = true;
        } else if (name == "--hide-dead") {
            options.HideDead = true;
        } else if (name == "--csv") {
            options.Format = TOutputFormat::Csv;
        } else if (name == "--json") {
            options.Format = TOutputFormat::Json;
        } else {
            return false;
        }
        return true;
    }

    bool CheckTargets() {
        if (!options.ListFile.empty()) {
            if (!positional.empty()) error = "give either --list FILE or START [END], not both";
            return positional.empty();
        }
        if (positional.empty() || positional.size() > 2) {
            error = positional.empty() ? "no address range given" : "too many arguments";
            return false;
        }
        options.Start = positional[0];
        options.End = positional.size() == 2 ? positional[1] : positional[0];
        const auto first = ParseDottedAddress(options.Start);
        const auto last = ParseDottedAddress(options.End);
        if (!first || !last) {
            error = "'" + (first ? options.End : options.Start) +
                    "' is not an IPv4 address (four numbers 0-255 joined by dots)";
            return false;
        }
        const uint64_t count = (*first > *last ? *first - *last : *last - *first) + uint64_t{1};
        if (count > kMaxRangeAddresses) {
            error = "the range holds " + std::to_string(count) + " addresses; at most " +
                    std::to_string(kMaxRangeAddresses) + " (a /8) can be swept at once";
            return false;
        }
        return true;
    }
};

}  // namespace

void TCliOptions::ApplyTo(TOptionsSetting& settings) const {
    if (Threads) settings.ScanThread = *Threads;
    if (Timeout) settings.IPTimeout = *Timeout;
    if (PortTimeout) settings.PortTimeout = *PortTimeout;
    if (Ports) {
        settings.PortList = *Ports;
        settings.ScanPort = true;
    }
    if (OnlyIp) settings.OnlyScanIP = true;
    if (HideDead) settings.HideDeadHost = true;
}

std::optional<TCliOptions> ParseCommandLine(int argc, char** argv, std::string* error) {
    TParser parser;
    bool onlyPositional = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (onlyPositional || argument.empty() || argument[0] != '-' || argument == "-") {
            parser.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyPositional = true;
            continue;
        }
        if (parser.Flag(argument)) continue;
        const size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            *error = name == "--threads" || name == "--timeout" || name == "--ports" ||
                             name == "--port-timeout" || name == "--list" || name == "--export" ||
                             name == "--save-list" || name == "--config"
                         ? name + " wants a value"
                         : "unknown option " + name;
            return std::nullopt;
        }
        if (!parser.WithValue(name, value)) {
            *error = parser.error;
            return std::nullopt;
        }
    }
    if (parser.options.Help) return parser.options;
    if (!parser.CheckTargets()) {
        *error = parser.error;
        return std::nullopt;
    }
    return parser.options;
}

std::string UsageText() {
    return R"(Usage: hsweep-cli [OPTIONS] START [END]
       hsweep-cli [OPTIONS] --list FILE.lst

Sweeps the IPv4 addresses START to END (one address when END is left out; the two are
swapped when START is the higher) or the addresses of a custom list file with ICMP echo
requests, looks up the name and MAC address of every host that answered and, when asked,
probes TCP ports on them. Addresses ending in .0 or 255 are not pinged. Settings come from
the same "options.ini" as the window's; the options below override them for this run.

Options:
  --threads N          ping workers working at once (1-1024; "Scan Thread")
  --timeout MS         wait for each echo reply, in ms (0-60000; "IP Timeout")
  --ports LIST         probe these TCP ports on live hosts, e.g. "21-25, 80, 443"
                       (turns the port scan on; "Port")
  --port-timeout MS    length of every port probe, in ms (0-60000; "Port Timeout")
  --only-ip            no host names or MAC addresses ("Only Scan IP")
  --hide-dead          leave hosts that did not answer out of the results
  --list FILE          sweep the addresses of a custom list (.lst) instead of a range
  --export FILE        also write the results as a fixed-width text table to FILE
  --save-list FILE     also save the addresses of the result rows as a custom list
  --csv                print the results as CSV:
                         ip,alive,workgroup_name,host_name,user,mac_address,port
  --json               print the results as one JSON object:
                         {"start":"10.0.0.1","end":"10.0.0.9","list":null,
                          "stopped":false,"elapsed_ms":1234,"count":9,"alive":2,
                          "rows":[{"ip":"10.0.0.1","alive":true,"workgroup_name":"N/A",
                                   "host_name":"gw","user":"N/A",
                                   "mac_address":"00:1a:2b:3c:4d:5e","port":"22,80"}]}
  --config FILE        read the settings from FILE instead of the per-user options.ini
  -h, --help           show this text

Rows come in address order; every row of a range gets "alive" true or false, and the
information cells hold "N/A" (alive, nothing found) or "N/S" (not alive) once names are
looked up, "" with --only-ip. The first scan of a process in which more than 10 rows all
answered is repeated once, as in the window.
While it runs, a progress bar with the status is drawn on standard error when that is a
terminal. Ctrl+C stops the scan and prints what was found so far ("stopped": true).

Exit status: 0 the scan ran (also when stopped), 1 a runtime error (no permission to
send ICMP, a file that cannot be read or written), 2 bad arguments.
)";
}

}  // namespace hsweep::cli
