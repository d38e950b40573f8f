// hsweep: the host scanner's window. One window per user: a second start brings the running
// window to the front and ends.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app_images.h"
#include "main_window.h"
#include "single_instance.h"
#include "toolkit_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: hsweep [--help]\n"
    "The Hostsweep window: sweep an IPv4 range or a custom address list with ICMP echo,\n"
    "collect host names and MAC addresses, probe TCP ports, and export the results.\n"
    "Settings live in the per-user configuration folder, Velmora/Hostsweep/options.ini.\n"
    "Only one window runs per user; a second start brings it to the front.\n"
    "Without a display, hsweep-cli scans from the command line (hsweep-cli --help).\n"
    "\n"
    "Hostsweep 3.2, Tally toolkit " TALLY_TOOLKIT_VERSION "\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Hostsweep");
    QApplication::setApplicationDisplayName("Hostsweep");
    QApplication::setWindowIcon(hsweep::gui::ProgramIcon());

    hsweep::gui::TSingleInstance instance;
    if (!instance.Claim()) return 0;

    hsweep::gui::TfrmMain window;
    window.ServeInstance(instance);
    window.show();
    return QApplication::exec();
}
