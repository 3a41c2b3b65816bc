// The names of TTaskDialog as Pascal code and form components use them, in
// Delphi's VCL and in Lazarus's LCL: its flags, icons and members, each with
// what the design makes of it or what it leaves aside, and the sign of a
// library it gives. The names the code writers share (the flags and icons
// the design has, the common buttons) come from taskdialog/vocabulary.hpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reading/library_signs.hpp"
#include "reading/taskdialog_reading.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

// The libraries' TTaskDialogFlag, in the order of its values (Delphi's, then
// the LCL's own after tfSizeToContent).
struct PascalFlagInfo {
    std::string_view name;
    std::optional<TaskDialogFlag> flag;  // the design's, if it has it
    std::optional<LeftAside> leftAside;
    bool lclOnly;

    constexpr PascalFlagInfo(TaskDialogFlag flag)
        : name(info(flag).pascalName), flag(flag), leftAside(), lclOnly(false) {}
    constexpr PascalFlagInfo(std::string_view name, LeftAside leftAside, bool lclOnly = false)
        : name(name), flag(), leftAside(leftAside), lclOnly(lclOnly) {}
};

inline constexpr std::array<PascalFlagInfo, 24> pascalFlags{{
    {TaskDialogFlag::EnableHyperlinks},
    {"tfUseHiconMain", LeftAside::CustomIcon},
    {"tfUseHiconFooter", LeftAside::CustomIcon},
    {TaskDialogFlag::AllowCancellation},
    {TaskDialogFlag::UseCommandLinks},
    {TaskDialogFlag::UseCommandLinksNoIcon},
    {TaskDialogFlag::ExpandFooterArea},
    {TaskDialogFlag::ExpandedByDefault},
    {TaskDialogFlag::VerificationChecked},
    {"tfShowProgressBar", LeftAside::ProgressBar},
    {"tfShowMarqueeProgressBar", LeftAside::ProgressBar},
    {"tfCallbackTimer", LeftAside::Timer},
    {TaskDialogFlag::PositionRelativeToWindow},
    {TaskDialogFlag::RtlLayout},
    {TaskDialogFlag::NoDefaultRadioButton},
    {TaskDialogFlag::CanBeMinimized},
    {"tfNoSetForeground", LeftAside::OtherOption},
    {TaskDialogFlag::SizeToContent},
    {"tfForceNonNative", LeftAside::OtherOption, true},
    {"tfEmulateClassicStyle", LeftAside::OtherOption, true},
    {"tfQuery", LeftAside::OtherOption, true},
    {"tfSimpleQuery", LeftAside::OtherOption, true},
    {"tfQueryFixedChoices", LeftAside::OtherOption, true},
    {"tfQueryFocused", LeftAside::OtherOption, true},
}};

// A set of TTaskDialogFlag, bit n for pascalFlags[n].
using PascalFlagSet = std::uint32_t;
static_assert(pascalFlags.size() <= 32);

// A set of TTaskDialogCommonButton, bit n for its ordinal n, the place of
// the button in pascalCommonButtonOrder: ranges ([tcbYes..tcbCancel]) run
// in the libraries' order, not in the one Windows shows.
using CommonButtonSet = std::uint32_t;

constexpr std::size_t pascalOrdinal(CommonButton button) {
    for (std::size_t ordinal = 0; ordinal < pascalCommonButtonOrder.size(); ++ordinal) {
        if (pascalCommonButtonOrder[ordinal] == button) return ordinal;
    }
    return pascalCommonButtonOrder.size();
}

// TTaskDialogIcon by its number, which is its place here: Delphi stores
// the icons as these numbers, the LCL names them. The design has no place
// for the LCL's question icon.
struct PascalIconInfo {
    std::string_view name;
    std::optional<TaskDialogIcon> icon;
    bool lclOnly;

    constexpr PascalIconInfo(TaskDialogIcon icon) : name(info(icon).pascalName), icon(icon), lclOnly(false) {}
    constexpr PascalIconInfo(std::string_view name, bool lclOnly) : name(name), icon(), lclOnly(lclOnly) {}
};

inline constexpr std::array<PascalIconInfo, 6> pascalIcons{{
    {TaskDialogIcon::None},
    {TaskDialogIcon::Warning},
    {TaskDialogIcon::Error},
    {TaskDialogIcon::Information},
    {TaskDialogIcon::Shield},
    {"tdiQuestion", true},
}};

// The class's defaults, which hold where code or a component sets nothing.
inline constexpr PascalFlagSet defaultPascalFlags = 1u << 3;  // [tfAllowDialogCancellation]
inline constexpr CommonButtonSet defaultCommonButtons =
    1u << pascalOrdinal(CommonButton::Ok) | 1u << pascalOrdinal(CommonButton::Cancel);
inline constexpr CommonButton defaultCommonButton = CommonButton::Ok;
inline constexpr std::size_t defaultMainIcon = 3;  // tdiInformation
inline constexpr std::size_t defaultFooterIcon = 0;  // tdiNone

// The texts of TTaskDialog, as the design holds them.
enum class DialogText {
    Caption,
    Title,
    Text,
    VerificationText,
    ExpandedText,
    ExpandButtonCaption,
    CollapseButtonCaption,
    FooterText
};
inline constexpr std::size_t dialogTextCount = 8;

enum class DialogIconSlot { Main, Footer };

enum class ButtonCollection { Buttons, RadioButtons };

enum class MemberKind {
    Text,            // detail: DialogText
    Icon,            // detail: DialogIconSlot
    CommonButtons,
    DefaultButton,
    Flags,
    Collection,      // detail: ButtonCollection
    LeftAside,       // detail: LeftAside, whatever the value
    Execute,         // shows the dialog: what comes after changes another one
    Ignored,         // what the design does not need: position, help, tag
};

struct DialogMemberInfo {
    std::string_view name;
    MemberKind kind;
    std::size_t detail;
    bool taskDialogOnly;  // a member no other usual class has: it tells a TTaskDialog
    std::optional<SignStrength> vclSign;
};

// TTaskDialog's members; events (On…) are told by their names.
inline constexpr std::array<DialogMemberInfo, 27> dialogMembers{{
    {"Caption", MemberKind::Text, static_cast<std::size_t>(DialogText::Caption), false, {}},
    {"Title", MemberKind::Text, static_cast<std::size_t>(DialogText::Title), false, {}},
    {"Text", MemberKind::Text, static_cast<std::size_t>(DialogText::Text), false, {}},
    {"VerificationText", MemberKind::Text, static_cast<std::size_t>(DialogText::VerificationText), true, {}},
    {"ExpandedText", MemberKind::Text, static_cast<std::size_t>(DialogText::ExpandedText), true, {}},
    {"ExpandButtonCaption", MemberKind::Text, static_cast<std::size_t>(DialogText::ExpandButtonCaption), true, {}},
    {"CollapseButtonCaption", MemberKind::Text, static_cast<std::size_t>(DialogText::CollapseButtonCaption), true, {}},
    {"FooterText", MemberKind::Text, static_cast<std::size_t>(DialogText::FooterText), true, {}},
    {"MainIcon", MemberKind::Icon, static_cast<std::size_t>(DialogIconSlot::Main), true, {}},
    {"FooterIcon", MemberKind::Icon, static_cast<std::size_t>(DialogIconSlot::Footer), true, {}},
    {"CommonButtons", MemberKind::CommonButtons, 0, true, {}},
    {"DefaultButton", MemberKind::DefaultButton, 0, true, {}},
    {"Flags", MemberKind::Flags, 0, false, {}},
    {"Buttons", MemberKind::Collection, static_cast<std::size_t>(ButtonCollection::Buttons), true, {}},
    {"RadioButtons", MemberKind::Collection, static_cast<std::size_t>(ButtonCollection::RadioButtons), true, {}},
    {"ProgressBar", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::ProgressBar), true, SignStrength::Strong},
    {"CustomMainIcon", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::CustomIcon), true, SignStrength::Strong},
    {"CustomFooterIcon", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::CustomIcon), true,
     SignStrength::Strong},
    {"Width", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::OtherOption), false, {}},
    {"QueryChoices", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::OtherOption), true, {}},
    {"QueryItemIndex", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::OtherOption), true, {}},
    {"SimpleQuery", MemberKind::LeftAside, static_cast<std::size_t>(LeftAside::OtherOption), true, {}},
    {"Execute", MemberKind::Execute, 0, false, {}},
    {"HelpContext", MemberKind::Ignored, 0, false, {}},
    {"Tag", MemberKind::Ignored, 0, false, {}},
    {"Left", MemberKind::Ignored, 0, false, {}},
    {"Top", MemberKind::Ignored, 0, false, {}},
}};

// A button's or a radio button's members.
enum class ItemMember { Caption, CommandLinkHint, ModalResult, Default, Enabled, ElevationRequired };

struct ItemMemberInfo {
    ItemMember value;
    std::string_view name;
};

inline constexpr std::array<ItemMemberInfo, 6> itemMembers{{
    {ItemMember::Caption, "Caption"},
    {ItemMember::CommandLinkHint, "CommandLinkHint"},
    {ItemMember::ModalResult, "ModalResult"},
    {ItemMember::Default, "Default"},
    {ItemMember::Enabled, "Enabled"},
    {ItemMember::ElevationRequired, "ElevationRequired"},
}};

// Lookups in any case; none for another name.
std::optional<std::size_t> pascalFlagIndex(std::string_view name);
// The same, noting the sign of a flag only the LCL has.
std::optional<std::size_t> pascalFlagIndex(std::string_view name, LibrarySigns& signs);
// A common button's bit in a CommonButtonSet: its ordinal.
std::optional<std::size_t> commonButtonBit(std::string_view name);
std::optional<std::size_t> pascalIconIndex(std::string_view name);
std::optional<CommonButton> pascalCommonButton(std::string_view name);
const DialogMemberInfo* dialogMember(std::string_view name);
std::optional<ItemMember> itemMember(std::string_view name);
// An event of the dialog: On and a capital (OnButtonClicked, OnTimer).
bool isEventName(std::string_view name);
// What an event's handler leaves aside: none for the link handler, which
// the hyperlink option stands for.
std::optional<LeftAside> eventLeftAside(std::string_view name);

}  // namespace quillora
