#include "choices.hpp"

#include "indexed_table.hpp"

namespace quillora {

static_assert(indexedByValue(iconKinds));
static_assert(indexedByValue(buttonSets));
static_assert(indexedByValue(defaultButtons));
static_assert(indexedByValue(responses));
static_assert(indexedByValue(boxFlags));
static_assert(indexedByValue(modalities));

std::uint32_t composeStyle(const DesignerChoices& choices) {
    std::uint32_t style = info(choices.buttons).code + info(choices.icon).code + info(choices.defaultButton).code +
                          info(choices.options.modality).code;
    for (const BoxFlagInfo& flag : boxFlags) {
        if (choices.options.flags[static_cast<std::size_t>(flag.value)]) style += flag.code;
    }
    return style;
}

int defaultButtonsEnabled(ButtonSet set) { return static_cast<int>(info(set).buttonCount); }

DefaultButtonState defaultButtonRule(int buttonCount) {
    return {DefaultButton::First, {true, buttonCount >= 2, buttonCount >= 3}};
}

DefaultButtonState applyDefaultButtonRule(const DefaultButtonState& current, ButtonSet previous, ButtonSet selected) {
    return selected == previous ? current : defaultButtonRule(defaultButtonsEnabled(selected));
}

}  // namespace quillora
