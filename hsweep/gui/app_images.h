// The program's pictures, drawn at run time: its icon, the About box banner and the icons of
// the scan commands.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace hsweep::gui {

QIcon ProgramIcon();
QPixmap AboutBanner(const QSize& size);
// The "&Start Scanning" item's images: 5 start, 7 stop.
QIcon ScanCommandIcon(int image);

}  // namespace hsweep::gui
