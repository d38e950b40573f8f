// Small helpers every part of the Windows window uses: UTF-8 and UTF-16 texts, the dialog
// font, pixels scaled for the screen's DPI, and child controls made in one call.
#pragma once

#include <windows.h>

#include <string>

namespace hsweep::win32 {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// The text of a window or control, as UTF-8.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& text);

// Design pixels (96 DPI) in pixels of the screen.
int Scaled(int designPixels);
// The system's message font (the dialogs' font), made once per process; a bold one for titles.
HFONT DialogFont();
HFONT BoldFont();

// A child control with the dialog font. id: the control's identifier (WM_COMMAND).
HWND MakeChild(HWND parent, const wchar_t* windowClass, const std::string& text, DWORD style,
               int id, int x = 0, int y = 0, int width = 0, int height = 0, DWORD exStyle = 0);

// Width in pixels of text in the dialog font.
int TextWidth(HWND window, const std::string& text, HFONT font = nullptr);
int TextHeight(HWND window, HFONT font = nullptr);

// Places a window's outer rectangle so that its client area has this size, centred over
// owner (or the screen when owner is null).
void SizeClientAndCentre(HWND window, HWND owner, int clientWidth, int clientHeight);

}  // namespace hsweep::win32
