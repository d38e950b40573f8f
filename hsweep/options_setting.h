// The scanner's settings and their file "options.ini" (sections "Options" and "Window").
// One record per process, owned by the front end; the controller reads it on its own thread.
#pragma once

#include <string>
#include <vector>

namespace hsweep {

inline constexpr const char* kDefaultPortList = "21, 22, 23, 24, 25, 79, 80, 110, 119";

// What a scan takes, from "options.ini" and the command line alike: more workers than this
// only crowd the machine, and a longer wait is a hang to the user.
inline constexpr int kMaxScanThreads = 1024;
inline constexpr int kMaxTimeoutMs = 60000;

// Where and how the main window was placed; State 0 means the system reported no state.
struct TWindowPlacement {
    int State = 0;                                     // 1 normal, 2 minimized, 3 maximized
    int Left = -1, Top = -1, Width = -1, Height = -1;  // -1: not stored, use the default
};

struct TOptionsSetting {
    bool ShowGridLines = false;
    bool ScanPort = false;
    std::string PortList = kDefaultPortList;
    bool ShowDeadRows = true;  // never stored: true after every load
    bool OnlyScanIP = false;
    bool HideDeadHost = false;
    bool AutoRefresh = false;
    int AutoTime = 1;  // minutes
    std::string FirstIP = "0.0.0.0";
    std::string EndIP = "0.0.0.0";
    int ScanThread = 40;
    int IPTimeout = 2000;   // ms
    int PortTimeout = 100;  // ms
    bool StartMaximized = false;
    // Hosts on a directly connected subnet are also asked by ARP ("ARP Discovery").
    bool ArpDiscovery = false;
    TWindowPlacement Window;
    // Not stored in "options.ini": hosts whose name and MAC address are looked up at once, and
    // ports probed at once (1: one after the other, each for the whole PortTimeout).
    int InfoWorkers = 16;
    int PortWorkers = 1;
};

// Reads the file at path over the defaults; missing keys and values that are not numbers keep
// their defaults. A missing file gives the defaults; an unreadable one throws EFileError.
// "Scan Thread" of 0 or less is taken as 1; a thread count above kMaxScanThreads and a time-out
// outside 0..kMaxTimeoutMs are brought to the nearest bound, each with a line for the user in
// *warnings (when given).
TOptionsSetting LoadSettings(const std::string& path, std::vector<std::string>* warnings = nullptr);

// Writes every key of the record into the file at path, keeping its other lines.
// EFileError when the file cannot be written.
void SaveSettings(const TOptionsSetting& settings, const std::string& path);

// The settings folder: the per-user configuration folder + "Velmora/Hostsweep/", created when
// missing, else the program's folder. A preset "options.ini" beside the program is copied into
// a per-user folder that has none. Returns the full path of "options.ini".
std::string LocateOptionsFile();

}  // namespace hsweep
