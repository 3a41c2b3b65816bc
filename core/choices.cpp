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

DefaultButtonState defaultButtonRule(int buttonCount) {
    return {DefaultButton::First, {true, buttonCount >= 2, buttonCount >= 3}};
}

DefaultButtonState applyDefaultButtonRule(const DefaultButtonState& current, ButtonSet previous, ButtonSet selected) {
    return selected == previous ? current : defaultButtonRule(defaultButtonsEnabled(selected));
}

}  // namespace quillora
