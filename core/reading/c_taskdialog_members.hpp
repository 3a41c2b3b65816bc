// The members of TASKDIALOGCONFIG and TASKDIALOG_BUTTON as <commctrl.h>
// declares them, in their order, with what each gives the design. The two
// unions (hMainIcon or pszMainIcon, hFooterIcon or pszFooterIcon) hold one
// place each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quillora {

enum class ConfigField {
    Ignored,  // the size, the owner, the instance, the callback's data
    Flags,
    CommonButtons,
    WindowTitle,
    MainIcon,
    MainInstruction,
    Content,
    ButtonCount,
    Buttons,
    DefaultButton,
    RadioButtonCount,
    RadioButtons,
    DefaultRadioButton,
    VerificationText,
    ExpandedInformation,
    ExpandedControlText,
    CollapsedControlText,
    FooterIcon,
    Footer,
    Callback,
    Width,
};

struct ConfigMember {
    std::string_view name;
    std::size_t place;  // in the structure's order, a union's members sharing theirs
    ConfigField field;
    // A name that only TASKDIALOGCONFIG has among the structures of Windows
    // (cbSize, dwFlags and hwndParent have many).
    bool telling;
};

inline constexpr std::array<ConfigMember, 26> configMembers{{
    {"cbSize", 0, ConfigField::Ignored, false},
    {"hwndParent", 1, ConfigField::Ignored, false},
    {"hInstance", 2, ConfigField::Ignored, false},
    {"dwFlags", 3, ConfigField::Flags, false},
    {"dwCommonButtons", 4, ConfigField::CommonButtons, true},
    {"pszWindowTitle", 5, ConfigField::WindowTitle, true},
    {"pszMainIcon", 6, ConfigField::MainIcon, true},
    {"hMainIcon", 6, ConfigField::MainIcon, true},
    {"pszMainInstruction", 7, ConfigField::MainInstruction, true},
    {"pszContent", 8, ConfigField::Content, true},
    {"cButtons", 9, ConfigField::ButtonCount, true},
    {"pButtons", 10, ConfigField::Buttons, true},
    {"nDefaultButton", 11, ConfigField::DefaultButton, true},
    {"cRadioButtons", 12, ConfigField::RadioButtonCount, true},
    {"pRadioButtons", 13, ConfigField::RadioButtons, true},
    {"nDefaultRadioButton", 14, ConfigField::DefaultRadioButton, true},
    {"pszVerificationText", 15, ConfigField::VerificationText, true},
    {"pszExpandedInformation", 16, ConfigField::ExpandedInformation, true},
    {"pszExpandedControlText", 17, ConfigField::ExpandedControlText, true},
    {"pszCollapsedControlText", 18, ConfigField::CollapsedControlText, true},
    {"pszFooterIcon", 19, ConfigField::FooterIcon, true},
    {"hFooterIcon", 19, ConfigField::FooterIcon, true},
    {"pszFooter", 20, ConfigField::Footer, true},
    {"pfCallback", 21, ConfigField::Callback, true},
    {"lpCallbackData", 22, ConfigField::Ignored, false},
    {"cxWidth", 23, ConfigField::Width, false},
}};

inline constexpr std::size_t configPlaces = 24;

constexpr const ConfigMember* configMember(std::string_view name) {
    const auto found = std::find_if(configMembers.begin(), configMembers.end(),
                                    [&](const ConfigMember& member) { return member.name == name; });
    return found == configMembers.end() ? nullptr : &*found;
}

inline constexpr std::string_view configType = "TASKDIALOGCONFIG";
inline constexpr std::string_view buttonType = "TASKDIALOG_BUTTON";
inline constexpr std::array<std::string_view, 2> buttonMembers{"nButtonID", "pszButtonText"};

}  // namespace quillora
