#include "screen.hpp"

namespace quillora::gui {

Pixels::Pixels(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
}

Pixels::~Pixels() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

std::vector<DWORD> Pixels::values() const {
    std::vector<DWORD> copy(bits_, bits_ + static_cast<std::size_t>(width_) * height_);
    for (DWORD& value : copy) value &= 0xFFFFFF;
    return copy;
}

void Pixels::takeFromScreen(POINT topLeft) {
    HDC screen = GetDC(nullptr);
    BitBlt(dc_, 0, 0, width_, height_, screen, topLeft.x, topLeft.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
}

}  // namespace quillora::gui
