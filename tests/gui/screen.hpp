// Pixels as the screen shows them, and pictures drawn for comparison.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace quillora::gui {

// A 32-bit top-down bitmap with a device context to draw into it.
class Pixels {
public:
    Pixels(int width, int height);
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels();

    int width() const { return width_; }
    int height() const { return height_; }
    HDC dc() const { return dc_; }
    // 0x00RRGGBB.
    DWORD at(int x, int y) const { return bits_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }
    std::vector<DWORD> values() const;

    // Copies what the screen shows from `topLeft` on.
    void takeFromScreen(POINT topLeft);

private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    DWORD* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace quillora::gui
