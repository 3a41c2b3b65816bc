// A picture control: a bitmap from the program's resources (palette-based,
// run-length encoded or 24-bit, as GDI reads them), drawn from the control's
// top-left corner at its natural size at 96 DPI and scaled with the layout at
// other DPI settings. The control clips what does not fit.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "controls.hpp"
#include "handles.hpp"

namespace quillora::ui {

class Picture : public Control {
public:
    Picture(Form& owner, std::string_view name) : Control(owner, name, ControlKind::Picture) {}

private:
    friend class Form;
    // `transparentCorner`: the colour of the bottom-left pixel is transparent,
    // for pictures that have no alpha channel of their own.
    void Load(const wchar_t* resourceName, bool transparentCorner);
    void ScaleTo(UINT dpi);
    void Paint(const DRAWITEMSTRUCT& item) const;

    // Decoded once, at 96 DPI: premultiplied BGRA, top row first.
    std::vector<std::uint32_t> pixels_;
    SIZE naturalSize_{};
    GdiObject<HBITMAP> bitmap_;  // the pixels at the current DPI
    SIZE size_{};
};

}  // namespace quillora::ui
