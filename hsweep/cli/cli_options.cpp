#include "cli_options.h"

#include <charconv>
#include <set>

#include "port_list.h"
#include "targets.h"
#include "toolkit_version.h"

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

const std::set<std::string> kWithValue = {
    "--threads", "--timeout", "--ports",     "--port-timeout", "--port-workers", "--info-workers",
    "--list",    "--export",  "--save-list", "--config",       "--oui",          "-f"};

struct TParser {
    TCliOptions options;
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

    bool Number(const std::string& name, const std::string& value, int low, int high, int& field) {
        std::optional<int> read;
        if (!Number(name, value, low, high, read)) return false;
        field = *read;
        return true;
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
        if (name == "--threads") return Number(name, value, 1, kMaxScanThreads, options.Threads);
        if (name == "--timeout") return Number(name, value, 0, kMaxTimeoutMs, options.Timeout);
        if (name == "--port-timeout") {
            return Number(name, value, 0, kMaxTimeoutMs, options.PortTimeout);
        }
        if (name == "--port-workers") return Number(name, value, 1, 1024, options.PortWorkers);
        if (name == "--info-workers") return Number(name, value, 1, 256, options.InfoWorkers);
        if (name == "--ports") {
            const std::string problem = PortListProblem(value);
            if (!problem.empty()) {
                error = "--ports: " + problem;
                return false;
            }
            options.Ports = value;
            options.ScanPorts = true;
            return true;
        }
        if (name == "-f") {
            options.TargetFiles.push_back(value);
            return Text(name, value, options.TargetFiles.back());
        }
        if (name == "--list") return Text(name, value, options.ListFile);
        if (name == "--export") return Text(name, value, options.ExportFile);
        if (name == "--save-list") return Text(name, value, options.SaveListFile);
        if (name == "--config") return Text(name, value, options.ConfigFile);
        if (name == "--oui") return Text(name, value, options.OuiFile);
        error = "unknown option " + name;
        return false;
    }

    bool Flag(const std::string& name) {
        if (name == "--help" || name == "-h") {
            options.Help = true;
        } else if (name == "--version") {
            options.Version = true;
        } else if (name == "--only-ip" || name == "--no-only-ip") {
            options.OnlyIp = name == "--only-ip";
        } else if (name == "--hide-dead" || name == "--no-hide-dead") {
            options.HideDead = name == "--hide-dead";
        } else if (name == "--arp" || name == "--no-arp") {
            options.Arp = name == "--arp";
        } else if (name == "--no-ports") {
            options.ScanPorts = false;
        } else if (name == "--alive" || name == "-a") {
            options.AliveOnly = true;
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
        const bool targets = !options.Targets.empty() || !options.TargetFiles.empty();
        if (!options.ListFile.empty()) {
            if (targets) error = "give either --list FILE or targets, not both";
            return !targets;
        }
        if (!targets) {
            error = "no target given (an address, a range, a CIDR block, a name or -f FILE)";
            return false;
        }
        for (const auto& text : options.Targets) {
            if (!ParseTarget(text, &error)) return false;
        }
        return true;
    }
};

}  // namespace

void TCliOptions::ApplyTo(TOptionsSetting& settings) const {
    if (Threads) settings.ScanThread = *Threads;
    if (Timeout) settings.IPTimeout = *Timeout;
    if (PortTimeout) settings.PortTimeout = *PortTimeout;
    if (Ports) settings.PortList = *Ports;
    if (ScanPorts) settings.ScanPort = *ScanPorts;
    if (OnlyIp) settings.OnlyScanIP = *OnlyIp;
    if (HideDead) settings.HideDeadHost = *HideDead;
    if (Arp) settings.ArpDiscovery = *Arp;
    settings.InfoWorkers = InfoWorkers;
    settings.PortWorkers = PortWorkers;
}

std::optional<TCliOptions> ParseCommandLine(int argc, char** argv, std::string* error) {
    TParser parser;
    bool onlyPositional = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (onlyPositional || argument.empty() || argument[0] != '-') {
            parser.options.Targets.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyPositional = true;
            continue;
        }
        if (parser.Flag(argument)) continue;
        const size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        std::string name = argument.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (!kWithValue.count(name)) {
            *error = "unknown option " + name;
            return std::nullopt;
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            *error = name + " wants a value";
            return std::nullopt;
        }
        if (!parser.WithValue(name, value)) {
            *error = parser.error;
            return std::nullopt;
        }
    }
    if (parser.options.Help || parser.options.Version) return parser.options;
    if (!parser.CheckTargets()) {
        *error = parser.error;
        return std::nullopt;
    }
    return parser.options;
}

std::string VersionText() {
    return "hsweep-cli 3.2 (Hostsweep 3.2, build 20190807)\n"
           "Tally toolkit " TALLY_TOOLKIT_VERSION "\n";
}

std::string UsageText() {
    return R"(Usage: hsweep-cli [OPTIONS] TARGET...
       hsweep-cli [OPTIONS] START END
       hsweep-cli [OPTIONS] -f FILE
       hsweep-cli [OPTIONS] --list FILE.lst

Sweeps IPv4 addresses with ICMP echo requests, looks up the name and MAC address of every
host that answered and, when asked, probes TCP ports on them. Settings come from the same
"options.ini" as the window's; the options below override them for this run only (nothing
is written back).

Targets:
  10.0.0.7             one address
  10.0.0.0/24          a CIDR block (10.0.0.7/24 means the same block)
  10.0.0.1-40          a range of the last octet (40-1 works too)
  printer.lan          a host name, resolved once before the sweep; a name that does not
                       resolve is reported and left out
  START END            two addresses alone: every address from START to END (swapped when
                       START is the higher); to sweep just the two, write 10.0.0.1/32 10.0.0.9
  -f FILE, -f -        targets from a file or standard input, one or more per line; "#"
                       starts a comment, blank lines are skipped
  --list FILE          the addresses of a custom list (.lst), as the window saves them
One target is swept as a range; several targets (or a file) are swept as one list of
addresses in address order, each address once. Addresses ending in .0 or 255 are never
pinged and get no row. At most 1048576 addresses (a /12) are swept at once.

Options (defaults in brackets: the built-in ones, which "options.ini" may change):
  --threads N          ping workers working at once, 1-1024 ["Scan Thread", 40]
  --timeout MS         wait for each echo reply, 0-60000 ms ["IP Timeout", 2000]
  --ports LIST         probe these TCP ports on live hosts, e.g. "21-25, 80, 443" (turns
                       the port scan on; at most 65536 ports) ["Port": 21, 22, 23, 24, 25,
                       79, 80, 110, 119; off]
  --no-ports           no port scan, even when "options.ini" turns it on
  --port-timeout MS    length of a port probe, 0-60000 ms ["Port Timeout", 100]
  --port-workers N     probe up to N ports at once, 1-1024 [1]; with more than one, a probe
                       ends as soon as its connection completes or fails, instead of always
                       lasting the whole port time-out
  --info-workers N     look up MAC addresses of up to N hosts at once, 1-256 [16]; with more
                       than one, up to 256 names are asked at once, with one, the hosts are
                       looked up one after the other, name then MAC address
  --only-ip            no host names or MAC addresses ["Only Scan IP", off]
  --no-only-ip         look them up even when "options.ini" says "Only Scan IP"
  --arp                also find hosts on a directly connected subnet that answer ARP
                       but drop ping: each such address is asked by one ARP request
                       while its echo request is out (no longer sweep); they are alive,
                       with the MAC address of the answer, marked "alive-arp"; other
                       addresses are pinged only (said once); on Linux it needs
                       cap_net_raw or root, else a warning and a ping sweep
                       ["ARP Discovery", off]
  --no-arp             no ARP discovery, even when "options.ini" turns it on
  --hide-dead          leave hosts that did not answer out of the results ["Hide Dead Host",
                       off]
  --no-hide-dead       keep them even when "options.ini" says "Hide Dead Host"
  -a, --alive          print only the hosts that answered; without --csv or --json just
                       their addresses, one per line
  --export FILE        also write the results as a fixed-width text table to FILE
  --save-list FILE     also save the addresses of the result rows as a custom list
  --csv                print the results as CSV:
                         ip,alive,workgroup_name,host_name,user,mac_address,port,vendor,
                         mark
                       (alive 1 or 0; mark "alive", "alive-arp" for a host found by ARP
                       alone, "dead" or "not-scanned")
  --json               print the results as one JSON object:
                         {"start":"10.0.0.1","end":"10.0.0.9","list":null,
                          "stopped":false,"elapsed_ms":1234,"count":9,"alive":2,
                          "rows":[{"ip":"10.0.0.1","alive":true,"workgroup_name":"N/A",
                                   "host_name":"gw","user":"N/A",
                                   "mac_address":"00:1a:2b:3c:4d:5e","port":"22,80",
                                   "vendor":"Example Networks","mark":"alive"}]}
  --oui FILE           read MAC vendors from FILE (CSV as the IEEE registry publishes it)
                       [/usr/share/ieee-data/oui.csv, mam.csv and oui36.csv when installed;
                       without them "vendor" is empty]
  --config FILE        read the settings from FILE instead of the per-user options.ini
  -h, --help           show this text
  --version            show the version

Rows come in address order; every row gets "alive" true or false, and the information
cells hold "N/A" (alive, nothing found) or "N/S" (not alive) once names are looked up, ""
with --only-ip. The first scan of a process in which more than 10 rows all answered is
repeated once, as in the window.
While it runs, a progress bar with the status is drawn on standard error when that is a
terminal. Ctrl+C or SIGTERM stops the scan and prints the rows as they stood ("stopped":
true); a second one ends the program at once.

Exit status:
  0  at least one host answered (also when the scan was stopped)
  1  no host answered
  2  bad arguments: an unknown option, a target that is no address, range or name, no
     target left after name lookups, more than 1048576 addresses, more than 65536 ports
  3  a runtime error: no permission to send ICMP, a file that cannot be read or written
)";
}

}  // namespace hsweep::cli
