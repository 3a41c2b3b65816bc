// A drop-down list: one of its items shows, the others drop down to choose
// from, each maybe with a system icon beside its text (the kinds of message
// a box or a dialog shows). Its change event fires when the user chooses
// another item.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls.hpp"
#include "handles.hpp"

namespace quillora::ui {

struct ComboItem {
    std::string text;                    // UTF-8
    const wchar_t* systemIcon = nullptr;  // IDI_INFORMATION and the like, or none
};

class ComboBox : public Control {
public:
    ComboBox(Form& owner, std::string_view name) : Control(owner, name, ControlKind::ComboBox) {}

    // Replaces the items and selects `selected`; no change event.
    void SetItems(std::span<const ComboItem> items, std::optional<std::size_t> selected);
    void Select(std::optional<std::size_t> index);
    std::optional<std::size_t> Selected() const;
    std::size_t Count() const { return items_.size(); }

private:
    friend class Form;
    struct Item {
        ComboItem item;
        OwnedIcon icon;  // at the current DPI
    };
    // The icons and the items' height at a DPI.
    void ScaleTo(UINT dpi);
    void Paint(const DRAWITEMSTRUCT& draw) const;

    std::vector<Item> items_;
    UINT dpi_ = 96;
};

}  // namespace quillora::ui
