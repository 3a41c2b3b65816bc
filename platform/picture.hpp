// A picture control: an image from the program's resources (any format the
// system's Windows Imaging Component decodes: BMP, GIF, PNG), drawn from the
// control's top-left corner at its natural size at 96 DPI and scaled with
// the layout at other DPI settings. The control clips what does not fit.
#pragma once

#include <windows.h>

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

    const wchar_t* resourceName_ = nullptr;
    bool transparentCorner_ = false;
    GdiObject<HBITMAP> bitmap_;  // premultiplied 32-bit, at the current DPI
    SIZE size_{};
};

}  // namespace quillora::ui
