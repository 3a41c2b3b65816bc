#include "combo_box.hpp"

#include <algorithm>

#include "dpi.hpp"
#include "text.hpp"

namespace quillora::ui {

namespace {

constexpr int iconSize = 16;  // at 96 DPI
constexpr int margin = 2;     // around the icon and before the text

// The system's icon drawn at the size asked for, not stretched from another:
// IDI_ names are also the numbers of the system's own icon resources.
OwnedIcon loadSystemIcon(const wchar_t* name, UINT dpi) {
    if (!name) return OwnedIcon();
    const int size = scale(iconSize, dpi);
    return OwnedIcon(static_cast<HICON>(LoadImageW(nullptr, name, IMAGE_ICON, size, size, 0)));
}

}  // namespace

void ComboBox::SetItems(std::span<const ComboItem> items, std::optional<std::size_t> selected) {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    items_.clear();
    for (const ComboItem& item : items) {
        items_.push_back({item, loadSystemIcon(item.systemIcon, dpi_)});
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item.text).c_str()));
    }
    Select(selected);
}

void ComboBox::Select(std::optional<std::size_t> index) {
    SendMessageW(Handle(), CB_SETCURSEL, index ? static_cast<WPARAM>(*index) : static_cast<WPARAM>(-1), 0);
}

std::optional<std::size_t> ComboBox::Selected() const {
    const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
}

void ComboBox::ScaleTo(UINT dpi) {
    dpi_ = dpi;
    for (Item& item : items_) item.icon = loadSystemIcon(item.item.systemIcon, dpi);
    // The items as high as the font's lines or the icons, whichever is higher.
    TEXTMETRICW metrics{};
    const HDC dc = GetDC(Handle());
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(Handle(), dc);
    // Half a margin above the text or icon, and half below.
    const int height = std::max<int>(metrics.tmHeight, scale(iconSize, dpi)) + scale(margin, dpi);
    SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);  // the field that shows the choice
    SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, height);
}

void ComboBox::Paint(const DRAWITEMSTRUCT& draw) const {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (draw.itemID == static_cast<UINT>(-1) || draw.itemID >= items_.size()) return;
    const Item& item = items_[draw.itemID];
    RECT text = draw.rcItem;
    text.left += scale(margin, dpi_);
    if (item.icon) {
        const int size = scale(iconSize, dpi_);
        const int top = draw.rcItem.top + (draw.rcItem.bottom - draw.rcItem.top - size) / 2;
        DrawIconEx(draw.hDC, text.left, top, item.icon.get(), size, size, 0, nullptr, DI_NORMAL);
        text.left += size + scale(margin, dpi_);
    }
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring caption = widen(item.item.text);
    DrawTextW(draw.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &draw.rcItem);
}

}  // namespace quillora::ui
