#include "choices.hpp"

namespace quillora {

namespace {

// Lookups index the tables by enumeration value; keep both in one order.
template <typename Table>
constexpr bool indexedByValue(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}
static_assert(indexedByValue(iconKinds));
static_assert(indexedByValue(buttonSets));
static_assert(indexedByValue(defaultButtons));
static_assert(indexedByValue(responses));

}  // namespace

std::uint32_t composeStyle(const DesignerChoices& choices) {
    return info(choices.buttons).code + info(choices.icon).code + info(choices.defaultButton).code;
}

int defaultButtonsEnabled(ButtonSet set) { return static_cast<int>(info(set).buttonCount); }

DefaultButtonState applyDefaultButtonRule(const DefaultButtonState& current, ButtonSet previous, ButtonSet selected) {
    if (selected == previous) return current;
    const int enabled = defaultButtonsEnabled(selected);
    DefaultButtonState next;
    next.selected = DefaultButton::First;
    next.available = {true, enabled >= 2, enabled >= 3};
    return next;
}

}  // namespace quillora
