#include "taskdialog/editing.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace quillora {

namespace {

// Where an element that was at `index` is once `moved` and `other` swapped places.
std::size_t afterSwap(std::size_t index, std::size_t moved, std::size_t other) {
    if (index == moved) return other;
    if (index == other) return moved;
    return index;
}

// Where an element that was at `index` is once the one at `removed` went; none if it went.
std::optional<std::size_t> afterRemoval(std::size_t index, std::size_t removed) {
    if (index == removed) return std::nullopt;
    return index > removed ? index - 1 : index;
}

// Moves list[index] by one place; `follow` is told where every index went.
template <typename Element, typename Follow>
std::size_t moveElement(std::vector<Element>& list, std::size_t index, MoveDirection direction, Follow follow) {
    if (index >= list.size()) return index;
    const bool atEnd = direction == MoveDirection::Up ? index == 0 : index + 1 == list.size();
    if (atEnd) return index;
    const std::size_t other = direction == MoveDirection::Up ? index - 1 : index + 1;
    std::swap(list[index], list[other]);
    follow([&](std::size_t i) { return std::optional<std::size_t>(afterSwap(i, index, other)); });
    return other;
}

template <typename Element, typename Follow>
void removeElement(std::vector<Element>& list, std::size_t index, Follow follow) {
    if (index >= list.size()) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    follow([&](std::size_t i) { return afterRemoval(i, index); });
}

// Applies `where` (old index to new index, or none) to the design's default button.
auto defaultButtonFollower(TaskDialogDesign& design) {
    return [&design](auto where) {
        if (const auto* custom = std::get_if<CustomButtonRef>(&design.defaultButton)) {
            const std::optional<std::size_t> index = where(custom->index);
            if (index) {
                design.defaultButton = CustomButtonRef{*index};
            } else {
                design.defaultButton = std::monostate{};
            }
        }
    };
}

auto defaultRadioFollower(TaskDialogDesign& design) {
    return [&design](auto where) {
        if (design.defaultRadioButton) design.defaultRadioButton = where(*design.defaultRadioButton);
    };
}

}  // namespace

std::size_t addCustomButton(TaskDialogDesign& design, CustomButton button) {
    design.customButtons.push_back(std::move(button));
    return design.customButtons.size() - 1;
}

std::size_t moveCustomButton(TaskDialogDesign& design, std::size_t index, MoveDirection direction) {
    return moveElement(design.customButtons, index, direction, defaultButtonFollower(design));
}

void removeCustomButton(TaskDialogDesign& design, std::size_t index) {
    removeElement(design.customButtons, index, defaultButtonFollower(design));
}

std::size_t addRadioButton(TaskDialogDesign& design, std::string text) {
    design.radioButtons.push_back(std::move(text));
    return design.radioButtons.size() - 1;
}

std::size_t moveRadioButton(TaskDialogDesign& design, std::size_t index, MoveDirection direction) {
    return moveElement(design.radioButtons, index, direction, defaultRadioFollower(design));
}

void removeRadioButton(TaskDialogDesign& design, std::size_t index) {
    removeElement(design.radioButtons, index, defaultRadioFollower(design));
}

}  // namespace quillora
