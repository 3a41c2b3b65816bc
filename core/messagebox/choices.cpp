#include "messagebox/choices.hpp"

#include <optional>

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

std::variant<StyleChoices, UnshownStyleBits> decomposeStyle(std::uint32_t style) {
    StyleChoices choices;
    std::optional<UnshownStyleBits> unshown;
    // Takes the part under `mask` out of the style, as the choice of `table` whose code it is.
    const auto takePart = [&](ConstantField field, std::string_view mask, const auto& table, auto& value) {
        const std::uint32_t bits = style & namedConstantValue(mask);
        style &= ~namedConstantValue(mask);
        if (unshown) return;
        for (const auto& choice : table) {
            if (choice.code == bits) {
                value = choice.value;
                return;
            }
        }
        unshown = UnshownStyleBits{field, bits};
    };
    takePart(ConstantField::Buttons, "MB_TYPEMASK", buttonSets, choices.buttons);
    takePart(ConstantField::Icon, "MB_ICONMASK", iconKinds, choices.icon);
    takePart(ConstantField::DefaultButton, "MB_DEFMASK", defaultButtons, choices.defaultButton);
    takePart(ConstantField::Modality, "MB_MODEMASK", modalities, choices.options.modality);
    if (unshown) return *unshown;
    // What is left are the options' bits.
    for (const BoxFlagInfo& flag : boxFlags) {
        choices.options.flags[static_cast<std::size_t>(flag.value)] = (style & flag.code) != 0;
        style &= ~flag.code;
    }
    if (style != 0) return UnshownStyleBits{ConstantField::Option, style & (~style + 1)};
    return choices;
}

int defaultButtonsEnabled(ButtonSet set) { return static_cast<int>(info(set).buttonCount); }

DefaultButtonState defaultButtonRule(int buttonCount) {
    return {DefaultButton::First, {true, buttonCount >= 2, buttonCount >= 3}};
}

}  // namespace quillora
