// The window's pictures, drawn with GDI: the tool bar's images, the row marks of the result
// list, the program's icon (a resource of hsweep.exe) and the About box's banner.
#pragma once

#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include "commands.h"
#include "result_list.h"

namespace hsweep::win32 {

// The image of a command on the tool bar; -1 for none. The toggle's images follow
// TCommandStates::StartImage (ui::kStartImage, ui::kStopImage).
int CommandImage(ui::TCommand command);
int ToggleImage(int startImage);
// The tool bar's images, made once per process (16 design pixels square).
HIMAGELIST ToolImages();
// The list's row marks, in the order of ui::TRowMark.
HIMAGELIST MarkImages();
inline int MarkImage(ui::TRowMark mark) {
    return static_cast<int>(mark);
}

// The program's icon at a size in pixels (the resource of the program file, else drawn).
HICON ProgramIcon(int size);
// The About box's banner: the product's name and motto on a green band, width x height.
void PaintBanner(HDC dc, const RECT& area);

}  // namespace hsweep::win32
