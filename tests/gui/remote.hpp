// Messages of the common controls carry pointers, which the system does not
// carry across processes: these read a control's data through memory lent
// in the program's own address space.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "driver.hpp"

namespace quillora::gui {

std::vector<int> statusBarEdges(const Program& program, HWND bar);
std::wstring statusBarText(const Program& program, HWND bar, int part);

// What the system sends a window moved to a monitor of another DPI.
void sendDpiChanged(const Program& program, HWND window, UINT dpi, const RECT& suggested);

}  // namespace quillora::gui
