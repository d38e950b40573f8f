// hsweep.exe: the scanner's window on Windows. One window per user: a second start brings the
// running window to the front and ends.
#include <windows.h>

#include <memory>

#include "controller_engine_win32.h"
#include "desktop_win32.h"
#include "main_window_win32.h"
#include "net_probes.h"
#include "single_instance_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    using namespace hsweep;
    win32::TSingleInstance instance;
    if (!instance.Claim()) return 0;

    const std::unique_ptr<TNetProbes> probes = MakeDefaultNetProbes();
    win32::TWindowsDesktop desktop;
    win32::TfrmMain window(
        [&](TScanView& view, TOptionsSetting& settings) {
            return std::make_unique<win32::TControllerEngine>(view, settings, *probes);
        },
        desktop);
    window.Show(showCommand);
    // From now on a later start finds the window.
    instance.Release();

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
