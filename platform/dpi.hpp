// Dots per inch, per window: the layout is given at 96 DPI and scaled to the
// DPI of the monitor each window stands on. The per-monitor functions exist
// from Windows 10 on; earlier systems get the system-wide DPI.
#pragma once

#include <windows.h>

namespace quillora::ui {

inline constexpr UINT designDpi = 96;

UINT windowDpi(HWND window);
int scale(int designPixels, UINT dpi);
// The system's status-bar font, sized for `dpi`.
LOGFONTW statusBarFont(UINT dpi);
// The window rectangle that gives a client area of `clientWidth` x `clientHeight`.
RECT windowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi);

}  // namespace quillora::ui
