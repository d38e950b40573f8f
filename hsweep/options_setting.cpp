#include "options_setting.h"

#include <algorithm>

#include "ini_file.h"

namespace hsweep {
namespace {

constexpr const char* kOptions = "Options";
constexpr const char* kWindow = "Window";

void ReadBool(const TIniFile& ini, const char* key, bool& field) {
    if (const auto value = ini.ReadInteger(kOptions, key)) field = *value != 0;
}

void ReadInt(const TIniFile& ini, const char* section, const char* key, int& field) {
    if (const auto value = ini.ReadInteger(section, key)) field = *value;
}

void ReadText(const TIniFile& ini, const char* key, std::string& field) {
    if (const auto value = ini.Read(kOptions, key)) field = *value;
}

// A hand-edited value beyond what a scan takes is brought to the bound, and the user told.
void Clamp(const std::string& path, const char* key, int low, int high, int& field,
           std::vector<std::string>* warnings) {
    const int clamped = std::clamp(field, low, high);
    if (clamped == field) return;
    if (warnings) {
        warnings->push_back(path + ": \"" + key + "=" + std::to_string(field) + "\" is outside " +
                            std::to_string(low) + " to " + std::to_string(high) + "; " +
                            std::to_string(clamped) + " is used");
    }
    field = clamped;
}

}  // namespace

TOptionsSetting LoadSettings(const std::string& path, std::vector<std::string>* warnings) {
    TIniFile ini;
    ini.Load(path);
    TOptionsSetting settings;
    ReadBool(ini, "ShowGridLines", settings.ShowGridLines);
    ReadBool(ini, "Scan Port", settings.ScanPort);
    ReadText(ini, "Port", settings.PortList);
    ReadBool(ini, "Only Scan IP", settings.OnlyScanIP);
    ReadBool(ini, "Hide Dead Host", settings.HideDeadHost);
    ReadBool(ini, "AutoRefresh", settings.AutoRefresh);
    ReadBool(ini, "ARP Discovery", settings.ArpDiscovery);
    ReadInt(ini, kOptions, "AutoTime", settings.AutoTime);
    ReadText(ini, "FirstIP", settings.FirstIP);
    ReadText(ini, "EndIP", settings.EndIP);
    ReadInt(ini, kOptions, "Scan Thread", settings.ScanThread);
    if (settings.ScanThread <= 0) settings.ScanThread = 1;
    Clamp(path, "Scan Thread", 1, kMaxScanThreads, settings.ScanThread, warnings);
    ReadInt(ini, kOptions, "IP Timeout", settings.IPTimeout);
    Clamp(path, "IP Timeout", 0, kMaxTimeoutMs, settings.IPTimeout, warnings);
    ReadInt(ini, kOptions, "Port Timeout", settings.PortTimeout);
    Clamp(path, "Port Timeout", 0, kMaxTimeoutMs, settings.PortTimeout, warnings);
    settings.ShowDeadRows = true;

    ReadInt(ini, kWindow, "State", settings.Window.State);
    settings.StartMaximized = settings.Window.State == 3;
    if (!settings.StartMaximized) {
        ReadInt(ini, kWindow, "Left", settings.Window.Left);
        ReadInt(ini, kWindow, "Top", settings.Window.Top);
        ReadInt(ini, kWindow, "Width", settings.Window.Width);
        ReadInt(ini, kWindow, "Height", settings.Window.Height);
    }
    return settings;
}

void SaveSettings(const TOptionsSetting& settings, const std::string& path) {
    TIniFile ini;
    ini.LoadForUpdate(path);
    ini.WriteInteger(kOptions, "ShowGridLines", settings.ShowGridLines);
    ini.WriteInteger(kOptions, "Scan Port", settings.ScanPort);
    ini.Write(kOptions, "Port", settings.PortList);
    ini.WriteInteger(kOptions, "Hide Dead Host", settings.HideDeadHost);
    ini.WriteInteger(kOptions, "Only Scan IP", settings.OnlyScanIP);
    ini.WriteInteger(kOptions, "Scan Thread", settings.ScanThread);
    ini.WriteInteger(kOptions, "IP Timeout", settings.IPTimeout);
    ini.WriteInteger(kOptions, "Port Timeout", settings.PortTimeout);
    ini.Write(kOptions, "FirstIP", settings.FirstIP);
    ini.Write(kOptions, "EndIP", settings.EndIP);
    ini.WriteInteger(kOptions, "AutoRefresh", settings.AutoRefresh);
    ini.WriteInteger(kOptions, "AutoTime", settings.AutoTime);
    ini.WriteInteger(kOptions, "ARP Discovery", settings.ArpDiscovery);
    if (settings.Window.State != 0) ini.WriteInteger(kWindow, "State", settings.Window.State);
    const TWindowPlacement& window = settings.Window;
    for (const auto& [key, value] :
         {std::pair{"Left", window.Left}, std::pair{"Top", window.Top},
          std::pair{"Width", window.Width}, std::pair{"Height", window.Height}}) {
        if (value != -1) ini.WriteInteger(kWindow, key, value);
    }
    ini.Save(path);
}

}  // namespace hsweep
