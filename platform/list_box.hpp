// A list of texts, one of which may be selected: by the mouse, the arrow
// keys, or the program. Its change event fires when the user selects another.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "controls.hpp"

namespace quillora::ui {

class ListBox : public Control {
public:
    ListBox(Form& owner, std::string_view name) : Control(owner, name, ControlKind::ListBox) {}

    // Replaces the items, UTF-8, and selects `selected`; no change event.
    void SetItems(std::span<const std::string> items, std::optional<std::size_t> selected);
    // One item's text, its place and selection kept.
    void SetItem(std::size_t index, std::string_view utf8);
    std::size_t Count() const;
    std::optional<std::size_t> Selected() const;
};

}  // namespace quillora::ui
