// "options.ini" as a user or another program may leave it: loading never fails on content, and
// saving the loaded settings then loading them again gives the same settings.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_files.h"
#include "options_setting.h"

namespace {

bool Same(const hsweep::TOptionsSetting& a, const hsweep::TOptionsSetting& b) {
    return a.ShowGridLines == b.ShowGridLines && a.ScanPort == b.ScanPort &&
           a.PortList == b.PortList && a.ShowDeadRows == b.ShowDeadRows &&
           a.OnlyScanIP == b.OnlyScanIP && a.HideDeadHost == b.HideDeadHost &&
           a.AutoRefresh == b.AutoRefresh && a.AutoTime == b.AutoTime && a.FirstIP == b.FirstIP &&
           a.EndIP == b.EndIP && a.ScanThread == b.ScanThread && a.IPTimeout == b.IPTimeout &&
           a.PortTimeout == b.PortTimeout && a.StartMaximized == b.StartMaximized &&
           a.Window.State == b.Window.State && a.Window.Left == b.Window.Left &&
           a.Window.Top == b.Window.Top && a.Window.Width == b.Window.Width &&
           a.Window.Height == b.Window.Height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string original = FuzzFolder() + "options.ini";
    const std::string copy = FuzzFolder() + "saved.ini";
    WriteFuzzFile(original, data, size);
    std::remove(copy.c_str());

    const hsweep::TOptionsSetting loaded = hsweep::LoadSettings(original);
    hsweep::SaveSettings(loaded, copy);
    if (!Same(hsweep::LoadSettings(copy), loaded)) abort();
    // Saving over the user's own file keeps the values too.
    hsweep::SaveSettings(loaded, original);
    if (!Same(hsweep::LoadSettings(original), loaded)) abort();
    return 0;
}
