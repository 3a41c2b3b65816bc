#include "reading/taskdialog_pascal_names.hpp"

#include "reading/source_lexis.hpp"

namespace quillora {

namespace {

static_assert(pascalFlags[3].flag == TaskDialogFlag::AllowCancellation && defaultPascalFlags == 1u << 3);
static_assert(pascalIcons[defaultMainIcon].icon == TaskDialogIcon::Information &&
              pascalIcons[defaultFooterIcon].icon == TaskDialogIcon::None);

bool same(std::string_view a, std::string_view b) { return sameName(a, b, SourceLanguage::Delphi); }

template <typename Table>
std::optional<std::size_t> indexOf(const Table& table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (same(table[i].name, name)) return i;
    }
    return std::nullopt;
}

constexpr std::string_view linkEvent = "OnHyperlinkClicked";
constexpr std::string_view timerEvent = "OnTimer";

}  // namespace

std::optional<std::size_t> pascalFlagIndex(std::string_view name) { return indexOf(pascalFlags, name); }

std::optional<std::size_t> pascalFlagIndex(std::string_view name, LibrarySigns& signs) {
    const std::optional<std::size_t> index = pascalFlagIndex(name);
    if (index && pascalFlags[*index].lclOnly) signs.lcl(SignStrength::Strong);
    return index;
}

std::optional<std::size_t> commonButtonBit(std::string_view name) {
    const std::optional<CommonButton> button = pascalCommonButton(name);
    return button ? std::optional(pascalOrdinal(*button)) : std::nullopt;
}

std::optional<std::size_t> pascalIconIndex(std::string_view name) { return indexOf(pascalIcons, name); }

std::optional<CommonButton> pascalCommonButton(std::string_view name) {
    for (const CommonButtonInfo& button : commonButtons) {
        if (same(button.pascalName, name)) return button.value;
    }
    return std::nullopt;
}

const DialogMemberInfo* dialogMember(std::string_view name) {
    const std::optional<std::size_t> index = indexOf(dialogMembers, name);
    return index ? &dialogMembers[*index] : nullptr;
}

std::optional<ItemMember> itemMember(std::string_view name) {
    const std::optional<std::size_t> index = indexOf(itemMembers, name);
    return index ? std::optional(itemMembers[*index].value) : std::nullopt;
}

bool isEventName(std::string_view name) { return name.size() > 2 && same(name.substr(0, 2), "On"); }

std::optional<LeftAside> eventLeftAside(std::string_view name) {
    if (same(name, linkEvent)) return std::nullopt;
    return same(name, timerEvent) ? LeftAside::Timer : LeftAside::EventHandler;
}

}  // namespace quillora
