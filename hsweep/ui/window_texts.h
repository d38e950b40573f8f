// The window's own words: control captions, status texts, prompts and notices. Every front end
// shows these and no copies of its own. Message boxes carry kCaption.
#pragma once

#include <cstddef>
#include <string>

namespace hsweep::ui {

inline constexpr const char* kCaption = "Hostsweep";

// Controls of the main window.
inline constexpr const char* kRangeFromLabel = "IP Range From";
inline constexpr const char* kRangeToLabel = "To";
inline constexpr const char* kStartButton = "Start Scanning";
inline constexpr const char* kStopButton = "Stop Scanning";
inline constexpr const char* kCustomListBox = "Customize IP List";
inline constexpr const char* kAddNewIPButton = "&Add New IP";
inline constexpr const char* kHideDeadHostsBox = "Hide Dead Hosts";

// Status bar, panel 0, as the scan engine sets them.
inline constexpr const char* kScanFinished = "Scan Finish!";
// True for the texts that say a scan is running ("Scanning IP Address...", "Scanning ...
// Port：22"): the status bar never shows them while no scan runs.
bool SaysScanRuns(const std::string& status);
// Panel 1 after a scan or a Stop: "No host answered", "1 host answered", "1,024 hosts answered".
std::string AnsweredText(size_t alive);

// Prompts and notices.
inline constexpr const char* kSaveListQuestion = "Do you want to save the custom ip list?";
inline constexpr const char* kOverwriteQuestion = " already exists, overwrite it?";
// "scan.txt already exists, overwrite it?"
std::string OverwriteQuestion(const std::string& path);
std::string NotAHostText(const std::string& address);

// Dialogs.
inline constexpr const char* kAddNewIPTitle = "Add New IP";
inline constexpr const char* kIPAddressLabel = "IP Address";
inline constexpr const char* kOptionsTitle = "Options";
inline constexpr const char* kAboutTitle = "About Hostsweep";
inline constexpr const char* kProductName = "Hostsweep";
inline constexpr const char* kVersionLine = "Version: 3.2  Build 20190807";
// The line the About box's banner shows beside the emblem.
inline constexpr const char* kBannerMotto = "IPv4 host scanner";
inline constexpr const char* kOkButton = "&OK";
inline constexpr const char* kCancelButton = "&Cancel";
inline constexpr const char* kDefaultButton = "&Default";
inline constexpr const char* kShowPortDetailsButton = "&Show Port Details";
// The options dialog's labels and boxes.
inline constexpr const char* kScanThreadLabel = "IP scan maximum threads:";
inline constexpr const char* kIPTimeoutLabel = "IP scan timeout:";
inline constexpr const char* kPortTimeoutLabel = "Port scan timeout:";
inline constexpr const char* kMillisecondsUnit = "ms";
inline constexpr const char* kMinutesUnit = "min";
inline constexpr const char* kOnlyScanIPBox = "Only scan IP address";
inline constexpr const char* kShowDeadHostBox = "Display dead hosts";
inline constexpr const char* kAutoRefreshBox = "Auto refresh to scan";
inline constexpr const char* kScanPortBox = "Scan port";
inline constexpr const char* kArpDiscoveryBox = "Also find hosts that answer ARP (local network)";
// The box's hint: what the option does and what it needs.
inline constexpr const char* kArpDiscoveryHint =
    "Hosts on a directly connected subnet are also asked by ARP while their ping is out, so "
    "that machines that drop ping are found; they are marked alive (ARP) and get the MAC "
    "address of their answer. Other addresses are pinged only. On Linux it needs the "
    "capability cap_net_raw (or running as root).";

// File choosers: titles and filters ("Text (*.ext)").
inline constexpr const char* kExportTitle = "Save as Text";
inline constexpr const char* kExportFilter = "Text files (*.txt)";
inline constexpr const char* kSaveListTitle = "Save Custom IP List";
inline constexpr const char* kSaveListFilter = "IP List files (*.lst)";
inline constexpr const char* kLoadListTitle = "Open";
inline constexpr const char* kLoadListFilter = "IP List files(*.lst)";
inline constexpr const char* kAnyFileFilter = " Any file(*.*)";

// 1048577 as "1,048,577": counts the user reads.
std::string GroupDigits(unsigned long long value);

}  // namespace hsweep::ui
