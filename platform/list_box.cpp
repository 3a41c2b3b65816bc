#include "list_box.hpp"

#include "text.hpp"

namespace quillora::ui {

namespace {

void select(HWND list, std::optional<std::size_t> index) {
    SendMessageW(list, LB_SETCURSEL, index ? static_cast<WPARAM>(*index) : static_cast<WPARAM>(-1), 0);
}

}  // namespace

void ListBox::SetItems(std::span<const std::string> items, std::optional<std::size_t> selected) {
    // Redrawn once, when every item is in.
    SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    select(Handle(), selected);
    SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ListBox::SetItem(std::size_t index, std::string_view utf8) {
    const std::optional<std::size_t> selected = Selected();
    SendMessageW(Handle(), LB_DELETESTRING, index, 0);
    SendMessageW(Handle(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(widen(utf8).c_str()));
    select(Handle(), selected);
}

std::size_t ListBox::Count() const { return static_cast<std::size_t>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }

std::optional<std::size_t> ListBox::Selected() const {
    const LRESULT index = SendMessageW(Handle(), LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
}

}  // namespace quillora::ui
