// The program's pictures: its picture controls, and its bitmaps as the
// system's imaging component decodes them, apart from the GDI code the
// program decodes them with.
#pragma once

#include <windows.h>

#include <vector>

#include "driver.hpp"

namespace quillora::gui {

using Colour = DWORD;  // 0x00RRGGBB

// The pixels of the program's BITMAP resource `name`, top row first, and its
// width; empty if it cannot be read.
std::vector<Colour> resourcePixels(const wchar_t* name, UINT& width);

// The designer's picture controls: the message icons, then the logo.
std::vector<HWND> pictureControls(const Program& program);

}  // namespace quillora::gui
